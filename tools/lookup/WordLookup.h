// The two kinds of lookup of lexivane-lookup, on a TTranslator:
//  - the window's word search (WordSearch.h) on the letters of the word;
//  - an exact lookup: one Translate of the word as given, with its result
//    code and every stored result, empty translations included;
//  - the suggestions for the word (Suggestions.h), whether or not it lists
//    rows itself, as rows of headword and translation.
// A lookup that raises ends the word's lookup; what was gathered before it
// is kept together with the error text.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Suggestions.h"
#include "Translator.h"
#include "WordSearch.h"

namespace lexivane::tools {

struct WordResult {
    std::u16string word;  // cleaned (search) or as given (exact, suggestions)
    std::vector<SearchRow> rows;
    std::optional<int32_t> code;  // exact lookups that ended normally
    std::optional<std::string> error;
};

WordResult SearchWord(TTranslator& translator, std::u16string_view word);

// SearchWord handing each row to `row` as the search lists it, keeping
// none: the result holds the word and, after a raise, the error.
WordResult StreamSearch(TTranslator& translator, std::u16string_view word, const RowSink& row);
WordResult LookUpExactly(TTranslator& translator, std::u16string_view word);
WordResult SuggestFor(TTranslator& translator, Suggester& suggester, std::u16string_view word);

}  // namespace lexivane::tools
