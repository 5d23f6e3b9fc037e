// Encodes a translation as a packed text (Target byte plus 16-bit words) in
// as few words as possible, by dynamic programming over the text with every
// form a word can take: two byte codes or fragments (bit 15 set), or three
// 5-bit codes (bit 15 clear).
//
// What can be carried exactly:
//  - U+0020..U+00FF as byte codes (the high half of a word takes 7 bits, so
//    only up to U+007F there), "," and ";" only as the codes that bring a
//    following space;
//  - the control characters U+0000..U+001E only in the three-code form,
//    three at a time together with other controls or full stops (code 31 is
//    "."), or in the last word, whose surplus the Target cuts off.
// A control character that cannot be placed so becomes a space; so does
// U+001F, which no code yields. The encoder prefers any exact encoding to
// one with such replacements. A lone "," or ";" gets its space kept.
//
// The Target is the text's length minus its comma and semicolon codes, so
// that the reader, which raises it by one per such code, ends at exactly
// the text's length; the last word is chosen so that the reader still
// reads it (see the .cpp).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lexivane::tools {

struct PackedTextEncoding {
    std::vector<uint8_t> bytes;  // Target, then the words little-endian
    std::u16string text;         // what a reader decodes from it
    size_t replacedControls = 0;
};

// `text`: U+0000..U+00FF, at most MaxTextLength characters, every "," and ";"
// followed by a space unless it ends the text (TranslationText.h).
PackedTextEncoding EncodePackedText(std::u16string_view text);

}  // namespace lexivane::tools
