// Collects the senses of each headword from the entries of a source, in the
// source's order: a headword that several entries share becomes one
// headword whose senses follow each other, its repeated alternatives left
// out. Headwords and texts are cleaned on the way in (typography, what the
// data can carry), and what cannot be stored is set aside with its reason.
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ImportResult.h"

namespace lexivane::import {

// How a set writes a headword with capitals among its first three
// characters. A listed row shows those three as typed, in lower case, and
// the rest as stored, so "Mother City" would read "mother City": the
// English headwords of a word list are written all in lower case
// (ListedForm), and spellings that become one headword share its senses.
// The headwords of a dictionary into English, whose translations the
// importer looks up by their own spelling, stay as written.
enum class HeadwordCase { Listed, AsWritten };

class HeadwordSet {
  public:
    // Counts what it changes in `stats`, which must outlive the set.
    explicit HeadwordSet(ImportStats& stats, HeadwordCase headwordCase = HeadwordCase::Listed)
        : Stats(stats), Case(headwordCase) {}

    // Adds the senses of one source form of a headword. Senses with items
    // show that the source has a translation; `translated` says so where
    // the entry has one that none of `senses` holds (a line the parser
    // could not read), so that its loss is counted.
    void Add(std::u32string form, const std::vector<Sense>& senses, bool translated = false);

    // Hands over the result, with a copy of the stats; the set is empty
    // afterwards.
    ImportResult Finish();

  private:
    bool AddItem(size_t headword, Item item);
    bool TakeItemText(size_t headword, const std::u32string& text);
    bool MoveFromLowerSense(size_t headword, Item& item);

    void NoteSpelling(size_t headword, bool inserted, const std::u32string& spelling, bool lowered);

    ImportStats& Stats;
    const HeadwordCase Case;
    ImportResult Result;
    std::unordered_map<std::u32string, size_t> Positions;   // headword -> index
    std::unordered_map<std::u32string, size_t> Rejections;  // source form -> index
    // The alternatives' texts of headwords that have many: headword -> texts.
    std::unordered_map<size_t, std::unordered_set<std::u32string>> ManyItems;
    // The first spelling of the headwords first met with capitals, and the
    // headwords that more than one spelling made.
    std::unordered_map<size_t, std::u32string> LoweredSpellings;
    std::unordered_set<size_t> Joined;
};

// The headword as it will be stored, or the reason it cannot be.
struct CleanHeadword {
    std::u32string text;
    std::string error;
    bool normalized = false;
};
CleanHeadword CleanHeadwordText(std::u32string_view form);

// A stored headword as a word list writes it: all in lower case when its
// first three characters hold a capital, as written otherwise.
std::u32string ListedForm(std::u32string headword);

// Cleans one piece of translation text in place; false when it holds a
// character beyond Latin-1 (which is counted in `stats`).
bool CleanTranslationText(std::u32string& text, ImportStats& stats);

}  // namespace lexivane::import
