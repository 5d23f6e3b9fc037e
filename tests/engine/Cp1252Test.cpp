// The Windows-1252 code page used for headword suffixes.
#include <gtest/gtest.h>

#include "Cp1252.h"

namespace lexivane {
namespace {

TEST(Cp1252Test, EveryByteRoundTrips) {
    // The counter is an int because a uint8_t would wrap before 256 and never end the loop.
    for (int byte = 0; byte < 256; ++byte) {
        const char16_t c = Cp1252ToUtf16(static_cast<uint8_t>(byte));
        EXPECT_EQ(Utf16ToCp1252(c), static_cast<uint8_t>(byte)) << byte;
    }
}

TEST(Cp1252Test, KnownCharacters) {
    EXPECT_EQ(Cp1252ToUtf16(0x80), u'\u20AC');
    EXPECT_EQ(Cp1252ToUtf16(0x9F), u'\u0178');
    // 0x81 has no character assigned, so it maps to the control code of equal value and still
    // round-trips.
    EXPECT_EQ(Cp1252ToUtf16(0x81), u'\u0081');
    EXPECT_EQ(Cp1252ToUtf16(0xE9), u'\u00E9');
    EXPECT_EQ(Utf16ToCp1252(u"caf\u00E9 \u2014"), "caf\xE9 \x97");
    EXPECT_EQ(Utf16ToCp1252(u"\u0100\u4E2D"), "??");
    // Byte 0x80 is the euro sign, leaving U+0080 no byte: one character gives no value, where text
    // gets "?".
    EXPECT_FALSE(Utf16ToCp1252(u'\u0080').has_value());
}

}  // namespace
}  // namespace lexivane
