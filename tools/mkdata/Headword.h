// What a headword may be. The index stores characters 4.. of a headword as
// one Windows-1252 byte each and lengths as uint8, so a headword is 1 to
// MaxHeadwordLength characters (Format.h), all of them in Windows-1252.
// Headwords are kept exactly as given (case, spaces and punctuation
// included): they are matched exactly.
#pragma once

#include <string>
#include <string_view>

namespace lexivane::tools {

struct HeadwordCheck {
    std::u16string headword;  // valid when error is empty
    std::string error;
};

HeadwordCheck CheckHeadword(std::u32string_view text);

// A headword the word search can never list as written: one that begins
// with a space (the typed prefix before the first space is then empty) or
// holds a NUL (nothing typed has one).
bool TypingCannotReach(std::u16string_view headword);

// A headword listed with its first three characters lowered: a lookup
// shows them as typed, and the search types only lower case ("A" to "Z"
// lowered, as WordSearch.h does).
bool ListedInLowerCase(std::u16string_view headword);
bool ListedInLowerCase(std::u32string_view headword);

}  // namespace lexivane::tools
