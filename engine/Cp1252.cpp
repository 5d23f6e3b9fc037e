// The Windows-1252 table of Cp1252.h: the 32 bytes 0x80..0x9F that differ
// from Latin-1, and the conversions both ways built on it.
#include "Cp1252.h"

#include <array>

namespace lexivane {
namespace {

// Bytes 0x80..0x9F, eight a row; the rest map to the same code unit.
// clang-format off
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
// clang-format on

}  // namespace

char16_t Cp1252ToUtf16(uint8_t byte) {
    if (byte >= 0x80 && byte <= 0x9F) return HighControls[byte - 0x80];
    return byte;
}

std::optional<uint8_t> Utf16ToCp1252(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<uint8_t>(c);
    for (size_t i = 0; i < HighControls.size(); ++i) {
        if (HighControls[i] == c) return static_cast<uint8_t>(0x80 + i);
    }
    return std::nullopt;
}

std::u16string Cp1252ToUtf16(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    for (char b : bytes) text.push_back(Cp1252ToUtf16(static_cast<uint8_t>(b)));
    return text;
}

std::string Utf16ToCp1252(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (char16_t c : text) bytes.push_back(static_cast<char>(Utf16ToCp1252(c).value_or('?')));
    return bytes;
}

}  // namespace lexivane
