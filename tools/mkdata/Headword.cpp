// Validation of headwords against the index image's limits.
#include "Headword.h"

#include <algorithm>

#include "AsciiCase.h"
#include "CodePointName.h"
#include "Cp1252.h"
#include "Format.h"

namespace lexivane::tools {

// Turns a UTF-32 headword into the UTF-16 form the index uses, or reports the first reason it
// cannot be stored, and tells which headwords the word search shows altered or not at all. The
// length is checked before any character is converted, and an error may leave the characters
// before the bad one in the result.
HeadwordCheck CheckHeadword(std::u32string_view text) {
    HeadwordCheck check;
    if (text.empty()) {
        check.error = "empty headword";
        return check;
    }
    if (text.size() > MaxHeadwordLength) {
        check.error = "headword of " + std::to_string(text.size()) + " characters; at most " +
                      std::to_string(MaxHeadwordLength) + " can be stored";
        return check;
    }
    for (char32_t c : text) {
        // The range test must come first: the cast keeps only the low 16 bits, so U+10041 would
        // otherwise pass as U+0041, "A".
        if (c > 0xFFFF || !Utf16ToCp1252(static_cast<char16_t>(c))) {
            check.error = "headword character " + CodePointName(c) + " is not in Windows-1252";
            return check;
        }
        check.headword.push_back(static_cast<char16_t>(c));
    }
    return check;
}

bool TypingCannotReach(std::u16string_view headword) {
    return headword.starts_with(u' ') || headword.find(u'\0') != std::u16string_view::npos;
}

namespace {

// The characters a lookup takes from the typed word, not from the index.
template <typename Char>
bool CapitalInPrefix(std::basic_string_view<Char> headword) {
    // For a headword shorter than the prefix, substr gives the whole of it.
    const auto prefix = headword.substr(0, BucketPrefixLength);
    return std::any_of(prefix.begin(), prefix.end(), IsAsciiUpper<Char>);
}

}  // namespace

bool ListedInLowerCase(std::u16string_view headword) { return CapitalInPrefix(headword); }

bool ListedInLowerCase(std::u32string_view headword) { return CapitalInPrefix(headword); }

}  // namespace lexivane::tools
