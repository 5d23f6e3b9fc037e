// Text handed to the window from outside it: the words of the command line,
// the selected text, the clipboard's text, or what another copy of the
// program passes on. It is typed into the word box as the user's typing
// would be, so the search cleans it as it cleans anything typed; the only
// rule of its own is its length, cut before that cleaning so that a whole
// page selected by mistake costs no more than a long word.
#pragma once

#include <cstddef>
#include <string>

namespace lexivane {

// In UTF-16 units, as the word box holds text. Also the most another copy
// of the program may pass on: a longer message is ignored.
inline constexpr std::size_t MaxHandedOverLength = 1024;

// The first MaxHandedOverLength units of text; a surrogate pair that the
// cut would split goes whole.
inline std::u16string CutToHandedOverLength(std::u16string text) {
    if (text.size() <= MaxHandedOverLength) return text;
    std::size_t length = MaxHandedOverLength;
    const char16_t last = text[length - 1];
    if (last >= 0xD800 && last < 0xDC00) --length;
    text.resize(length);
    return text;
}

}  // namespace lexivane
