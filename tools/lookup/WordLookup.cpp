// Word search, exact lookup and suggestions over TTranslator, as the window
// does them.
#include "WordLookup.h"

#include <algorithm>
#include <exception>
#include <new>

namespace lexivane::tools {
namespace {

// Results 1..ResultsCount that can be read (a lookup that overflowed the
// store leaves the count one above it).
int32_t ReadableResults(const TTranslator& translator) {
    return std::min(translator.ResultsCount(), MaxResults);
}

}  // namespace

WordResult SearchWord(TTranslator& translator, std::u16string_view word) {
    WordResult result;
    const WordResult streamed = StreamSearch(
        translator, word, [&result](std::u16string_view key, std::u16string_view value) {
            result.rows.emplace_back(key, value);
        });
    result.word = streamed.word;
    result.error = streamed.error;
    return result;
}

WordResult StreamSearch(TTranslator& translator, std::u16string_view word, const RowSink& row) {
    WordResult result;
    result.word = PlainLetters(word);
    try {
        lexivane::SearchWord(translator, result.word, row);
    } catch (const std::bad_alloc&) {
        throw;  // not a lookup error: the tool ends
    } catch (const std::exception& error) {
        result.error = error.what();
    }
    return result;
}

WordResult LookUpExactly(TTranslator& translator, std::u16string_view word) {
    WordResult result;
    result.word = std::u16string(word);
    try {
        result.code = static_cast<int32_t>(translator.Translate(word));
    } catch (const std::bad_alloc&) {
        throw;  // not a lookup error: the tool ends
    } catch (const std::exception& error) {
        result.error = error.what();
    }
    for (int32_t j = 1; j <= ReadableResults(translator); ++j) {
        result.rows.emplace_back(translator.GetKword(j), translator.GetTranslation(j));
    }
    return result;
}

WordResult SuggestFor(TTranslator& translator, Suggester& suggester, std::u16string_view word) {
    WordResult result;
    result.word = std::u16string(word);
    for (Suggestion& suggestion : suggester.Suggest(translator, word)) {
        result.rows.emplace_back(std::move(suggestion.headword), std::move(suggestion.text));
    }
    return result;
}

}  // namespace lexivane::tools
