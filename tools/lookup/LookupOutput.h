// How lexivane-lookup prints a WordResult: one JSON object a line, or text
// rows "headword=translation" with control characters made visible (and an
// "=" of the headword, so that a row splits at its first "="), followed by
// " Entries: N".
#pragma once

#include <string>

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

std::string FormatText(const WordResult& result, bool exact);

}  // namespace lexivane::tools
