// The UTF-8 codec: what each strength of decoding makes of valid and
// broken sequences, and encoding back.
#include <gtest/gtest.h>

#include "Utf8.h"

namespace lexivane {
namespace {

// Short, because the lenient texts below that mix it with letters are written as lists of
// characters; a constant can't stand inside a string literal.
constexpr char32_t R = ReplacementCharacter;

// Lenient decoding gives one replacement for each byte that starts no valid sequence, not one for
// each broken sequence: E2 82 cut off at the end gives two. After a bad lead byte it goes on at
// the very next byte, so C3 followed by "(" gives a replacement and then the "(" itself.
TEST(Utf8, DecodesStrictlyOrReplacesEachByteThatStartsNoSequence) {
    // In the last case the literal is split after \x80 because a hex escape takes in every hex
    // digit that follows, and 'a' is one.
    const struct {
        const char* name;
        std::string bytes;
        bool valid;              // whether strict decoding accepts it
        std::u32string lenient;  // what lenient decoding makes of it
        std::u16string utf16;    // the same as UTF-16
    } cases[] = {
        {"empty", "", true, U"", u""},
        {"ASCII", "abc", true, U"abc", u"abc"},
        {"two bytes", "caf\xC3\xA9", true, U"caf\u00E9", u"caf\u00E9"},
        {"three bytes", "\xE2\x82\xAC", true, U"\u20AC", u"\u20AC"},
        {"four bytes", "a\xF0\x9F\x98\x80z", true, U"a\U0001F600z", u"a\U0001F600z"},
        {"highest code point", "\xF4\x8F\xBF\xBF", true, U"\U0010FFFF", u"\U0010FFFF"},
        {"overlong slash, two bytes", "\xC0\xAF", false, {R, R}, u"\uFFFD\uFFFD"},
        {"overlong, three bytes", "\xE0\x80\xAF", false, {R, R, R}, u"\uFFFD\uFFFD\uFFFD"},
        {"overlong, four bytes",
         "\xF0\x80\x80\xAF",
         false,
         {R, R, R, R},
         u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80x", false, {R, R, R, U'x'}, u"\uFFFD\uFFFD\uFFFDx"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false, {R, R, R, R}, u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"lead byte F8",
         "\xF8\x88\x80\x80\x80",
         false,
         {R, R, R, R, R},
         u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"truncated at the end", "ab\xE2\x82", false, {U'a', U'b', R, R}, u"ab\uFFFD\uFFFD"},
        {"four bytes cut to three", "\xF0\x9F\x98", false, {R, R, R}, u"\uFFFD\uFFFD\uFFFD"},
        {"bad continuation", "\xC3(x", false, {R, U'(', U'x'}, u"\uFFFD(x"},
        {"lone continuation",
         "\x80"
         "a",
         false,
         {R, U'a'},
         u"\uFFFDa"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::u32string> strict = DecodeUtf8(c.bytes);
        EXPECT_EQ(strict.has_value(), c.valid);
        // Valid bytes must decode alike in both ways, so one column serves both.
        if (strict) EXPECT_EQ(*strict, c.lenient);
        EXPECT_EQ(DecodeUtf8Lenient(c.bytes), c.lenient);
        EXPECT_EQ(Utf16FromUtf8Lenient(c.bytes), c.utf16);
        // Broken input is left out because its bytes can't be recovered from replacement
        // characters.
        if (c.valid) {
            EXPECT_EQ(EncodeUtf8(c.lenient), c.bytes);
            EXPECT_EQ(EncodeUtf8(c.utf16), c.bytes);
        }
    }
}

TEST(Utf8, UnpairedSurrogatesEncodeAsReplacement) {
    const std::string replacement = "\xEF\xBF\xBD";
    EXPECT_EQ(EncodeUtf8(std::u16string{u'a', 0xD83D}), "a" + replacement);
    EXPECT_EQ(EncodeUtf8(std::u16string{0xDE00, u'b'}), replacement + "b");
    // DE00 before D83D is the wrong order for a pair, so the two units give two replacements; the
    // other way round they would be U+1F600.
    EXPECT_EQ(EncodeUtf8(std::u16string{0xDE00, 0xD83D}), replacement + replacement);
    std::string out = "x";
    AppendUtf8(u"\u00E9", out);
    EXPECT_EQ(out, "x\xC3\xA9");
}

// A code point past U+FFFF would need two units, so it becomes one U+FFFD and positions stay the
// same in both texts. Utf16FromUtf8Lenient, tested above, writes the pair instead.
TEST(Utf8, ToUtf16KeepsOneUnitPerCodePoint) {
    EXPECT_EQ(ToUtf16(U"a\u00E9\U0001F600"), u"a\u00E9\uFFFD");
}

}  // namespace
}  // namespace lexivane
