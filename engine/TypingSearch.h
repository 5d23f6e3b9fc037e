// The word search as typing runs it, one keystroke after another. When the
// typed letters extend those of the last search, the rows they list are
// those of the last search that still match: every listed headword lies in
// the bucket of its first three letters, which both words share once they
// have three, and a lookup lists a candidate when it begins with the word
// (CandidateMatch.h), so a longer word lists a part of the shorter one's
// candidates, in the same order. The rows are then narrowed instead of
// searched again, and come out exactly as a fresh search gives them.
//
// They are searched afresh instead when that does not hold or cannot be
// known:
//  - either word has fewer than three letters: with one or two, the padding
//    spaces pick other buckets, and a shorter word lists fewer rows;
//  - the definitions file changed, or another one was chosen, since the last
//    search (TTranslator::CheckDefinitionFile, asked once per search either
//    way);
//  - the last search raised (its rows are incomplete), which also covers a
//    lookup that found more results than the translator can hold.
// Narrowing cannot raise: the new word's lookups read the same bucket, the
// same length groups and a part of the same entries as the last search's,
// which read them all without error.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Translator.h"
#include "WordSearch.h"

namespace lexivane {

// Rows listed by a search, for a list that shows them where they lie: they
// do not change while anyone holds them.
using SharedRows = std::shared_ptr<const std::vector<SearchRow>>;

class TypingSearch {
  public:
    // Lists the rows that typing `typed` lists, in place of the last
    // search's: Rows() then holds what SearchWord would append to an empty
    // list. Throws as SearchWord does, with Rows() holding the rows of the
    // passes before the error.
    void Search(TTranslator& translator, std::u16string_view typed);

    const std::vector<SearchRow>& Rows() const { return *Listed; }
    // The same rows, shared rather than copied. A later search lists into
    // new rows while they are held, and into these once they are let go.
    SharedRows Shared() const { return Listed; }
    // Whether the last search narrowed the rows of the one before it and
    // kept the row whose headword is `headword`, one of those rows. What was
    // found of the widest of those rows then holds for the fewer rows.
    bool KeptOnNarrowing(std::u16string_view headword) const;

  private:
    bool CanNarrow(std::u16string_view word, uint64_t fileState) const;
    void Narrow(std::u16string_view word);
    // Listed, emptied; new rows if Listed is held elsewhere.
    std::vector<SearchRow>& Emptied();

    std::shared_ptr<std::vector<SearchRow>> Listed = std::make_shared<std::vector<SearchRow>>();
    // The letters Listed holds the complete rows of, and the state of the
    // definitions file they were read from; empty after a search that
    // raised or listed nothing to narrow.
    std::u16string ListedWord;
    uint64_t ListedFileState = 0;
    bool Narrowed = false;
};

}  // namespace lexivane
