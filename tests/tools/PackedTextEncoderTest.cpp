// Tests of the packed-text encoder: every encoding is read back with the
// engine's own ReadEntry, so encoder and reader are checked against each
// other rather than against a copy of the rules.
#include <gtest/gtest.h>

#include <random>

#include "Format.h"
#include "MemoryStream.h"
#include "PackedText.h"
#include "PackedTextEncoder.h"
#include "Scramble.h"

namespace lexivane::tools {
namespace {

// Reads an encoding back as the engine does: as the translation of an
// entry record (7 head bytes, an empty first text, the packed text),
// placed at an odd position so that both scrambling keys take part.
std::u16string ReadBack(const PackedTextEncoding& encoding) {
    constexpr uint32_t position = 101;
    std::vector<uint8_t> record(RecordHeadSize + 1, 0);
    record.insert(record.end(), encoding.bytes.begin(), encoding.bytes.end());
    Scramble(record.data(), record.size(), position);
    TMemoryStream stream;
    stream.Seek(position);
    stream.Write(record);
    stream.Seek(position);
    return ReadEntry(stream);
}

size_t Words(const PackedTextEncoding& encoding) { return (encoding.bytes.size() - 1) / 2; }

TEST(PackedTextEncoderTest, RepresentableTextsRoundTripExactly) {
    const std::u16string texts[] = {
        u"",
        u"a",
        u"Haus",
        u"Häuser, Gebäude; Heim",
        u"a, b",
        u"ends with comma,",
        u"ends with semicolon;",
        u"x, ,",
        u", leading comma",
        u"a, , ; b",
        u"éàüÿ\u0080\u00ff byte codes above 127",
        u"information, station; dangerous, interesting",
        u"<0>io...",
        u"one.\n\n\ntwo",
        u"tab at the end\t",
        u"two at the end\n\t",
        u"dots and controls .\n.",
        u"\n\n\n",
        u"ti th ly",
        std::u16string(255, u'z'),
        std::u16string(126, u'a') + u", " + std::u16string(126, u'b') + u";",
    };
    for (const std::u16string& text : texts) {
        const PackedTextEncoding encoding = EncodePackedText(text);
        EXPECT_EQ(encoding.text, text);
        EXPECT_EQ(encoding.replacedControls, 0u);
        EXPECT_EQ(ReadBack(encoding), text);
    }
}

TEST(PackedTextEncoderTest, ControlsThatCannotBePackedBecomeSpaces) {
    const struct {
        std::u16string text;
        std::u16string stored;
        size_t replaced;
    } cases[] = {
        {u"line1\nline2", u"line1 line2", 1},
        {u"a\tb\tc", u"a b c", 2},
        {u"unit\u001fseparator", u"unit separator", 1},
        {u"\n.x\n.y", u" .x .y", 2},
    };
    for (const auto& c : cases) {
        const PackedTextEncoding encoding = EncodePackedText(c.text);
        EXPECT_EQ(encoding.text, c.stored);
        EXPECT_EQ(encoding.replacedControls, c.replaced);
        EXPECT_EQ(ReadBack(encoding), c.stored);
    }
}

TEST(PackedTextEncoderTest, LoneSeparatorKeepsItsSpace) {
    for (const std::u16string text : {u",", u";"}) {
        const PackedTextEncoding encoding = EncodePackedText(text);
        EXPECT_EQ(encoding.text, text + u" ");
        EXPECT_EQ(ReadBack(encoding), text + u" ");
    }
}

TEST(PackedTextEncoderTest, UsesFewestWords) {
    // in+f, or+m, at+ion: a greedy longest-fragment-first choice of "inf"
    // would not find this.
    EXPECT_EQ(Words(EncodePackedText(u"information")), 3u);
    // Three line feeds fit one three-code word.
    EXPECT_EQ(Words(EncodePackedText(u"\n\n\n")), 1u);
    // A trailing fragment may run past the end: "ou" as "ous", cut.
    EXPECT_EQ(Words(EncodePackedText(u"xou")), 1u);
    EXPECT_EQ(ReadBack(EncodePackedText(u"xou")), u"xou");
}

// Texts drawn from an alphabet dense in the hard cases: separators,
// fragments, full stops, control characters and bytes above 127.
TEST(PackedTextEncoderTest, RandomTextsReadBackAsEncoded) {
    const std::u16string alphabet = u"aeinost,; .\n\t\u0001\u00e9\u00ff<0>";
    std::mt19937 random(20261216);
    for (int round = 0; round < 3000; ++round) {
        std::u16string text;
        const size_t length = random() % 256;
        while (text.size() < length) {
            const char16_t c = alphabet[random() % alphabet.size()];
            text.push_back(c);
            if ((c == u',' || c == u';') && text.size() < length) text.push_back(u' ');
        }
        if (text.size() > MaxTextLength || text == u"," || text == u";") continue;
        const PackedTextEncoding encoding = EncodePackedText(text);
        ASSERT_EQ(encoding.text.size(), text.size());
        ASSERT_EQ(ReadBack(encoding), encoding.text);
        for (size_t k = 0; k < text.size(); ++k) {
            if (encoding.text[k] != text[k]) {
                ASSERT_LT(text[k], 32) << "changed a non-control";
            }
        }
    }
}

TEST(PackedTextEncoderTest, TargetDiscountsSeparatorCodes) {
    const PackedTextEncoding encoding = EncodePackedText(u"a, b; c");
    EXPECT_EQ(encoding.bytes[0], 7 - 2);
}

}  // namespace
}  // namespace lexivane::tools
