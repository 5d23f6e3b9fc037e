// How lexivane-lookup prints a WordResult: one JSON object a line, or text
// rows "headword=translation" with control characters made visible (and an
// "=" of the headword, so that a row splits at its first "="). The count,
// " Entries: N", follows the rows of an exact lookup; a search's goes to
// standard error, so that standard output holds only rows.
#pragma once

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "WordLookup.h"

namespace lexivane::tools {

// A JSON string literal, UTF-8, with control characters as \uXXXX.
std::string JsonString(std::u16string_view text);

// UTF-8 with "\n", "\t", "\\" and "\xHH" for the other control characters,
// the same escapes the word lists use.
std::string VisibleText(std::u16string_view text);

// VisibleText with "=" also as "\x3d".
std::string VisibleHeadword(std::u16string_view headword);

// Search: {"word": ..., "rows": [[k, v], ...]}; exact: {"word": ...,
// "code": N, "results": [[k, v], ...]}; plus "error": ... after a raise.
std::string FormatJson(const WordResult& result, bool exact);

// The rows; an exact lookup's between " Code: C" and the count.
std::string FormatText(const WordResult& result, bool exact);

// " Entries: N" and a line end.
std::string EntriesLine(size_t rows);

// Suggestions: {"word": ..., "suggestions": [[headword, translation], ...]}.
// As text they are rows like a search's (FormatText), counted by
// SuggestionsLine.
std::string FormatSuggestionsJson(const WordResult& result);
// " Suggestions: N" and a line end.
std::string SuggestionsLine(size_t suggestions);

// A word search's output written as the rows are found, with no list of
// them kept: the same bytes as FormatText or FormatJson of the whole
// result. Begin, then Row for each row, then End; the count of a text
// search is the caller's to print, from RowCount.
class SearchPrinter {
  public:
    SearchPrinter(std::FILE* out, bool json);

    void Begin(std::u16string_view word);
    void Row(std::u16string_view headword, std::u16string_view translation);
    void End(const std::optional<std::string>& error);

    // The rows since Begin.
    size_t RowCount() const { return Rows; }

  private:
    void Put(std::string_view text);

    std::FILE* Out;
    bool Json;
    size_t Rows = 0;
    std::string Line;  // one row's text; its memory serves every row
};

}  // namespace lexivane::tools
