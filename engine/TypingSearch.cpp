// See TypingSearch.h.
#include "TypingSearch.h"

#include <algorithm>

#include "CandidateMatch.h"

namespace lexivane {
namespace {

// The fewest letters for which every pass stays in the word's own bucket.
constexpr size_t NarrowableLength = 3;

}  // namespace

void TypingSearch::Search(TTranslator& translator, std::u16string_view typed) {
    const std::u16string word = SearchedLetters(typed);
    if (word.empty()) {
        Listed.clear();
        ListedWord.clear();
        return;
    }
    const uint64_t fileState = translator.CheckDefinitionFile();
    if (CanNarrow(word, fileState)) {
        Narrow(word);
        return;
    }
    Listed.clear();
    ListedWord.clear();
    ListPasses(translator, word, Listed);  // leaves ListedWord empty if it raises
    ListedWord = word;
    ListedFileState = fileState;
}

bool TypingSearch::CanNarrow(std::u16string_view word, uint64_t fileState) const {
    return ListedWord.size() >= NarrowableLength && fileState == ListedFileState &&
           word.starts_with(ListedWord);
}

void TypingSearch::Narrow(std::u16string_view word) {
    const std::u16string_view prefix = MatchedPrefix(word);
    std::erase_if(Listed, [prefix](const SearchRow& row) {
        return !CandidateMatches(std::u16string_view(row.first), prefix);
    });
    ListedWord = word;
}

}  // namespace lexivane
