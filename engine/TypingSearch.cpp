// See TypingSearch.h.
#include "TypingSearch.h"

#include <algorithm>
#include <iterator>

#include "CandidateMatch.h"
#include "Format.h"

namespace lexivane {

// Every path leaves Rows() matching ListedWord, which is what lets the next keystroke decide
// whether it can narrow.
void TypingSearch::Search(TTranslator& translator, std::u16string_view typed) {
    const std::u16string word = SearchedLetters(typed);
    // Cleared before anything can throw, so KeptOnNarrowing answers false after a failed search.
    Narrowed = false;
    if (word.empty()) {
        Emptied();
        ListedWord.clear();
        return;
    }
    // Needed even when a fresh search is certain: the lookups in ListPasses are the FileChecked
    // kind and do not look at the file themselves.
    const uint64_t fileState = translator.CheckDefinitionFile();
    if (CanNarrow(word, fileState)) {
        Narrow(word);
        Narrowed = true;
        return;
    }
    std::vector<SearchRow>& rows = Emptied();
    ListedWord.clear();
    ListPasses(translator, word, rows);  // leaves ListedWord empty if it raises
    ListedWord = word;
    ListedFileState = fileState;
}

// With "hou" listed, "hous" narrows, and so does "hou" again; with "ho" listed, "hou" is searched
// afresh.
bool TypingSearch::CanNarrow(std::u16string_view word, uint64_t fileState) const {
    // From the bucket prefix on, every pass stays in the word's own bucket.
    return ListedWord.size() >= BucketPrefixLength && fileState == ListedFileState &&
           word.starts_with(ListedWord);
}

void TypingSearch::Narrow(std::u16string_view word) {
    const std::u16string_view prefix = MatchedPrefix(word);
    const auto stays = [prefix](const SearchRow& row) {
        return CandidateMatches(std::u16string_view(row.first), prefix);
    };
    // Rows held through Shared() must not change, so the survivors go into a new vector; otherwise
    // they are erased in place. Both ways keep their order.
    if (Listed.use_count() > 1) {
        auto narrowed = std::make_shared<std::vector<SearchRow>>();
        std::copy_if(Listed->begin(), Listed->end(), std::back_inserter(*narrowed), stays);
        Listed = std::move(narrowed);
    } else {
        std::erase_if(*Listed, [&stays](const SearchRow& row) { return !stays(row); });
    }
    ListedWord = word;
}

bool TypingSearch::KeptOnNarrowing(std::u16string_view headword) const {
    // Narrow has already set ListedWord to the longer word, so this tests against the new letters.
    return Narrowed && CandidateMatches(headword, MatchedPrefix(ListedWord));
}

std::vector<SearchRow>& TypingSearch::Emptied() {
    if (Listed.use_count() > 1) {
        Listed = std::make_shared<std::vector<SearchRow>>();
    } else {
        Listed->clear();
    }
    return *Listed;
}

}  // namespace lexivane
