// Packed entry text: a declared length (Target, uint8) followed by 16-bit
// words, each yielding two or three characters or common letter groups.
//
// Word W, bit 15 clear: three 5-bit codes (bits 0-4, 5-9, 10-14), each
//   output through CodeText.
// Word W, bit 15 set: Low = bits 0-7, High = bits 8-14.
//   Low:  CodeText(Low) if Low >= 32, else FragmentTable[Low].
//   High: CodeText(High) if High >= 32, FragmentTable[High] if 1..31,
//         nothing if 0.
// CodeText: 31 -> ".", 44 -> ", " and 59 -> "; " (each raises Target by
//   one), any other code -> the character of that UTF-16 value.
// Words are read while the decoded text is shorter than Target; the text
// is then cut to Target characters.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace lexivane {

class TStream;

// Codes 0..31, eight a row.
// clang-format off
inline constexpr std::array<std::u16string_view, 32> FragmentTable = {
    u"<0>", u"ion", u"ies", u"ing", u"ous", u"ses", u"al", u"an",
    u"at",  u"ed",  u"en",  u"er",  u"es",  u"ia",  u"ic", u"ie",
    u"in",  u"io",  u"is",  u"it",  u"le",  u"ly",  u"ne", u"on",
    u"or",  u"ra",  u"se",  u"ss",  u"st",  u"te",  u"ti", u"th",
};
// clang-format on

inline constexpr uint16_t PackedWordFlag = 0x8000;
inline constexpr uint8_t FullStopCode = 31;
inline constexpr uint8_t CommaCode = 44;
inline constexpr uint8_t SemicolonCode = 59;

struct DecodedText {
    std::u16string text;  // may run up to five characters past target
    uint8_t target = 0;   // the final Target, raised by commas and semicolons
};

// Reads one packed text at the stream's current position, unscrambling
// every byte. Throws OverflowError when a comma or semicolon would raise
// Target above 255. Short reads leave the length byte at 0 and a word at 0.
DecodedText DecodeText(TStream& defs);

// Reads one entry record at the current position: skips the 7-byte head,
// decodes the first text, returns the translation (the second text cut to
// its Target) whether or not the first text checks it.
std::u16string ReadEntry(TStream& defs);

// The same into `translation`, so that a caller that keeps its strings
// reuses their memory from one lookup to the next. Returns whether the
// record's first text is the check of its translation (RecordCheck.h):
// false for a damaged record, whose translation is then not to be shown.
[[nodiscard]] bool ReadEntry(TStream& defs, std::u16string& translation);

}  // namespace lexivane
