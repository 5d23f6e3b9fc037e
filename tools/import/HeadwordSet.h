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

class HeadwordSet {
  public:
    // Counts what it changes in `stats`, which must outlive the set.
    explicit HeadwordSet(ImportStats& stats) : Stats(stats) {}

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

    ImportStats& Stats;
    ImportResult Result;
    std::unordered_map<std::u32string, size_t> Positions;   // headword -> index
    std::unordered_map<std::u32string, size_t> Rejections;  // source form -> index
    // The alternatives' texts of headwords that have many: headword -> texts.
    std::unordered_map<size_t, std::unordered_set<std::u32string>> ManyItems;
};

// The headword as it will be stored, or the reason it cannot be.
struct CleanHeadword {
    std::u32string text;
    std::string error;
    bool normalized = false;
};
CleanHeadword CleanHeadwordText(std::u32string_view form);

// Cleans one piece of translation text in place; false when it holds a
// character beyond Latin-1 (which is counted in `stats`).
bool CleanTranslationText(std::u32string& text, ImportStats& stats);

}  // namespace lexivane::import
