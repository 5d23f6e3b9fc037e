// Lower-casing of "A".."Z" only, in any character type: the one case rule of
// the word search, the compiler's storage order, the suggestions and the
// importers' dictionary keys. Every other character, an accented capital
// too, stays as it is: the bucket hash knows only these 26 letters.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace lexivane {

template <typename Char>
constexpr bool IsAsciiUpper(Char c) {
    return c >= Char{'A'} && c <= Char{'Z'};
}

template <typename Char>
constexpr Char AsciiLower(Char c) {
    return IsAsciiUpper(c) ? static_cast<Char>(c - Char{'A'} + Char{'a'}) : c;
}

// `text` with AsciiLower applied to each character.
template <typename Char>
std::basic_string<Char> AsciiLowered(std::basic_string<Char> text) {
    std::transform(text.begin(), text.end(), text.begin(), AsciiLower<Char>);
    return text;
}

inline std::string AsciiLowered(std::string_view text) { return AsciiLowered(std::string(text)); }

inline std::u16string AsciiLowered(std::u16string_view text) {
    return AsciiLowered(std::u16string(text));
}

}  // namespace lexivane
