// Decoding packed entry text: the word forms, the fragment table, the
// comma and semicolon codes that raise Target, and the entry record.
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Errors.h"
#include "Format.h"
#include "MemoryStream.h"
#include "PackedText.h"
#include "ReadAheadStream.h"
#include "RecordCheck.h"
#include "TestData.h"

namespace lexivane {
namespace {

using testdata::Bytes;
using testdata::PackedBytes;
using testdata::PairWord;

// The bytes placed at stream position 20, scrambled as in a real file.
TMemoryStream StreamAt20(const Bytes& plain) {
    Bytes bytes(20, 0);
    bytes.insert(bytes.end(), plain.begin(), plain.end());
    TMemoryStream stream;
    stream.Write(testdata::Scrambled(bytes));
    stream.Seek(20);
    return stream;
}

constexpr uint16_t ThreeCodes(uint8_t a, uint8_t b, uint8_t c) {
    return static_cast<uint16_t>(a | (b << 5) | (c << 10));
}

struct DecodeCase {
    const char* name;
    uint8_t target;
    std::vector<uint16_t> words;
    std::u16string decoded;
    uint8_t finalTarget;
    std::u16string translation;
};

TEST(PackedTextTest, DecodesTable) {
    const DecodeCase cases[] = {
        {"target 0 reads no word", 0, {PairWord('x')}, u"", 0, u""},
        {"fragment in high part", 4, {PairWord('a', 3), PairWord('x')}, u"aing", 4, u"aing"},
        {"comma raises target", 3, {PairWord('a', 44), PairWord('b')}, u"a, b", 4, u"a, b"},
        {"semicolon in low part", 2, {PairWord(59, 'x')}, u"; x", 3, u"; x"},
        {"cut to target", 2, {PairWord(1)}, u"ion", 2, u"io"},
        {"low 0 is fragment 0", 3, {PairWord(0)}, u"<0>", 3, u"<0>"},
        {"high 0 adds nothing", 1, {PairWord('q', 0)}, u"q", 1, u"q"},
        {"latin-1 low byte", 1, {PairWord(233)}, u"\u00e9", 1, u"\u00e9"},
        {"high part above 31 is a code", 2, {PairWord('a', 'b')}, u"ab", 2, u"ab"},
        {"three codes of 31 are full stops", 3, {ThreeCodes(31, 31, 31)}, u"...", 3, u"..."},
        {"three codes below 31 are controls",
         3,
         {ThreeCodes(0, 1, 30)},
         std::u16string(u"\0\x01\x1e", 3),
         3,
         std::u16string(u"\0\x01\x1e", 3)},
        {"31 through the pair form is th", 4, {PairWord(31, 31)}, u"thth", 4, u"thth"},
        {"runs past target by a fragment",
         5,
         {PairWord(1, 3), PairWord('x')},
         u"ioning",
         5,
         u"ionin"},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes text = PackedBytes(c.target, c.words);
        TMemoryStream stream = StreamAt20(text);
        const DecodedText decoded = DecodeText(stream);
        EXPECT_EQ(decoded.text, c.decoded);
        EXPECT_EQ(decoded.target, c.finalTarget);

        TMemoryStream record = StreamAt20(testdata::EntryRecordWithText(text));
        EXPECT_EQ(ReadEntry(record), c.translation);
    }
}

TEST(PackedTextTest, DecodingStopsAtTargetWithoutReadingFurtherWords) {
    TMemoryStream stream = StreamAt20(PackedBytes(2, {PairWord('a', 'b'), PairWord('c')}));
    DecodeText(stream);
    EXPECT_EQ(stream.Position(), 20 + 1 + 2);
}

TEST(PackedTextTest, CommaAboveTarget255IsOverflow) {
    std::vector<uint16_t> words(127, PairWord('a', 'b'));
    words.push_back(PairWord(44));
    TMemoryStream atLimit = StreamAt20(PackedBytes(255, words));
    EXPECT_THROW(DecodeText(atLimit), OverflowError);

    // Raising 254 to 255 is fine; the next one overflows.
    TMemoryStream oneLeft = StreamAt20(PackedBytes(254, {PairWord(44, 59)}));
    EXPECT_THROW(DecodeText(oneLeft), OverflowError);
    TMemoryStream justFits = StreamAt20(PackedBytes(254, {PairWord(44)}));
    EXPECT_EQ(DecodeText(justFits).target, 255);
}

TEST(PackedTextTest, TextCutShortByTheEndOfTheStreamStillEnds) {
    // Missing words read as 0: three control characters each.
    TMemoryStream stream = StreamAt20(PackedBytes(10, {PairWord('a', 'b')}));
    const DecodedText decoded = DecodeText(stream);
    EXPECT_EQ(decoded.text, u"ab" + std::u16string(9, u'\0'));
    EXPECT_EQ(decoded.target, 10);

    TMemoryStream empty;
    EXPECT_EQ(DecodeText(empty).text, u"");
    EXPECT_EQ(ReadEntry(empty), u"");
}

TEST(PackedTextTest, WordCutByTheEndOfTheStreamKeepsItsByteRaw) {
    // Target 10, words "ab" and "cd", cut after the low byte of "cd" at
    // position 23. That byte stays scrambled and makes a word with bit 15
    // clear: 'c' ^ 23 ^ OddKey = 0xB7, codes 23, 5 and 0. Missing words
    // read as 0.
    Bytes text = PackedBytes(10, {PairWord('a', 'b'), PairWord('c', 'd')});
    text.pop_back();
    TMemoryStream stream = StreamAt20(text);
    const DecodedText decoded = DecodeText(stream);
    EXPECT_EQ(decoded.text, std::u16string(u"ab\x17\x05\0\0\0\0\0\0\0", 11));
    EXPECT_EQ(decoded.target, 10);
    EXPECT_EQ(stream.Position(), 20 + static_cast<int64_t>(text.size()));
}

TEST(PackedTextTest, ReadEntrySkipsHeadAndFirstText) {
    TMemoryStream record = StreamAt20(testdata::EntryRecord(u"Hund, der; Hunde"));
    EXPECT_EQ(ReadEntry(record), u"Hund, der; Hunde");
}

TEST(PackedTextTest, RecordCheckIsCrc15) {
    RecordCheck check;
    const std::string text = "123456789";
    check.Add(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    EXPECT_EQ(check.Value(), 0x059E);  // the CRC-15 catalogue's check value
}

// A record is sound only when its first text is the check of its
// translation's bytes as read; whatever the damage, the text is decoded
// and the record said to be damaged.
TEST(PackedTextTest, ReadEntryTellsADamagedRecord) {
    const Bytes sound = testdata::EntryRecord(u"Hund, der");
    constexpr size_t CheckAt = RecordHeadSize;  // the first text's Target
    const size_t lastWordLow = sound.size() - 2;
    const struct {
        const char* name;
        size_t at;
        uint8_t mask;
        bool sound;
    } cases[] = {
        {"as written", 0, 0x00, true},
        {"a head byte: not covered", 3, 0xFF, true},
        {"the check's Target", CheckAt, 0x01, false},
        {"the check word's low byte", CheckAt + 1, 0x01, false},
        {"the check word's bit 15", CheckAt + 2, 0x80, false},
        {"the translation's Target", CheckAt + 3, 0x02, false},
        {"a letter of the translation", lastWordLow, 0x40, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes record = sound;
        record[c.at] ^= c.mask;
        TMemoryStream stream = StreamAt20(record);
        std::u16string translation;
        EXPECT_EQ(ReadEntry(stream, translation), c.sound);
        if (c.sound) EXPECT_EQ(translation, u"Hund, der");
    }
    // A record of before the check: an empty first text.
    Bytes unchecked(sound.begin(), sound.begin() + RecordHeadSize);
    unchecked.push_back(0);
    unchecked.insert(unchecked.end(), sound.begin() + CheckAt + 3, sound.end());
    TMemoryStream stream = StreamAt20(unchecked);
    std::u16string translation;
    EXPECT_FALSE(ReadEntry(stream, translation));
}

// A stream that keeps nothing in memory for a reader to look at.
class TUnviewedStream : public TStream {
  public:
    explicit TUnviewedStream(TStream& source) : Source(source) {}
    void Seek(int64_t position) override { Source.Seek(position); }
    int64_t Position() const override { return Source.Position(); }
    size_t Read(uint8_t* buffer, size_t count) override { return Source.Read(buffer, count); }

  private:
    TStream& Source;
};

// A record is decoded where it lies in memory when it can be, through the
// stream otherwise (a stream without memory, a record across the end of a
// read-ahead block): the same translation and the same end either way.
TEST(PackedTextTest, RecordDecodedInPlaceOrThroughTheStreamAlike) {
    const std::u16string translation = u"Hund, der; Hunde. Hündin";
    const Bytes record = testdata::EntryRecord(translation);
    constexpr int64_t Block = TReadAheadStream::BlockSize;
    for (const int64_t at : {int64_t{20}, Block - 30, Block - 8, Block - 1, Block}) {
        SCOPED_TRACE(at);
        Bytes bytes(static_cast<size_t>(at), 0);
        bytes.insert(bytes.end(), record.begin(), record.end());
        bytes.resize(bytes.size() + 16, 0);
        auto memory = std::make_unique<TMemoryStream>();
        memory->Write(testdata::Scrambled(bytes));
        TUnviewedStream unviewed(*memory);
        const int64_t end = at + static_cast<int64_t>(record.size());

        unviewed.Seek(at);
        EXPECT_EQ(ReadEntry(unviewed), translation);
        EXPECT_EQ(unviewed.Position(), end);
        memory->Seek(at);
        EXPECT_EQ(ReadEntry(*memory), translation);
        EXPECT_EQ(memory->Position(), end);
        TReadAheadStream readAhead(std::move(memory));
        readAhead.Seek(at);
        EXPECT_EQ(ReadEntry(readAhead), translation);
        EXPECT_EQ(readAhead.Position(), end);
    }
}

}  // namespace
}  // namespace lexivane
