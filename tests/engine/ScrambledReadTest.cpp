// Unscrambling by position, the handling of short reads, and the position
// check of the scrambled read; also the in-memory stream it reads from.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>

#include "Errors.h"
#include "Format.h"
#include "MemoryStream.h"
#include "Scramble.h"
#include "ScrambledRead.h"

namespace lexivane {
namespace {

// Goes back to the start after writing, so that a test's first read begins at byte 0.
TMemoryStream StreamOf(const std::vector<uint8_t>& bytes) {
    TMemoryStream stream;
    stream.Write(bytes);
    stream.Seek(0);
    return stream;
}

// Scrambling zeros lays the key itself bare: the low byte of the position, combined by exclusive
// or with EvenKey or OddKey by parity. Positions 20 and 21 are 0x14 and 0x15.
TEST(ScrambleTest, KeyDependsOnPositionByteAndParity) {
    std::array<uint8_t, 3> zeros = {0, 0, 0};
    Scramble(zeros.data(), 2, 20);
    EXPECT_EQ(zeros[0], 0x14 ^ EvenKey);
    EXPECT_EQ(zeros[1], 0x15 ^ OddKey);
    EXPECT_NE(zeros[0], zeros[1]);

    // The low byte of 256 is 0, so the key there is the same as at position 0.
    std::array<uint8_t, 1> at256 = {0};
    std::array<uint8_t, 1> at0 = {0};
    Scramble(at256.data(), 1, 256);
    Scramble(at0.data(), 1, 0);
    EXPECT_EQ(at256[0], EvenKey);
    EXPECT_EQ(at256[0], at0[0]);
}

// Both passes must be given the same start position, since the key is worked out from it.
TEST(ScrambleTest, IsItsOwnInverse) {
    std::vector<uint8_t> bytes(600);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7);
    std::vector<uint8_t> copy = bytes;
    Scramble(copy.data(), copy.size(), 1234567);
    EXPECT_NE(copy, bytes);
    Scramble(copy.data(), copy.size(), 1234567);
    EXPECT_EQ(copy, bytes);
}

TEST(ScrambledReadTest, UnscramblesByStreamPosition) {
    std::vector<uint8_t> plain(300);
    for (size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<uint8_t>(i * 13 + 5);
    std::vector<uint8_t> scrambled = plain;
    Scramble(scrambled.data(), scrambled.size(), 0);
    TMemoryStream stream = StreamOf(scrambled);

    // Even and odd starts, and reads that cross 256, where the low byte of the position goes from
    // 255 back to 0.
    for (int64_t at : {20, 21, 255, 256, 257}) {
        stream.Seek(at);
        std::array<uint8_t, 3> got = {};
        ScrambledRead(stream, got.data(), got.size());
        for (size_t k = 0; k < got.size(); ++k) EXPECT_EQ(got[k], plain[at + k]) << at + k;
        EXPECT_EQ(stream.Position(), at + 3);
    }
}

// The seven bytes are read as 4, 2 and 1 in a row, each read going on with the key where the last
// one stopped.
TEST(ScrambledReadTest, IntegersAreLittleEndian) {
    std::vector<uint8_t> plain = {0x01, 0x02, 0x03, 0x04, 0xFE, 0xFF, 0x80};
    Scramble(plain.data(), plain.size(), 0);
    TMemoryStream stream = StreamOf(plain);
    EXPECT_EQ(ReadUInt32(stream), 0x04030201u);
    EXPECT_EQ(ReadUInt16(stream), 0xFFFEu);
    EXPECT_EQ(ReadUInt8(stream), 0x80u);
}

TEST(ScrambledReadTest, ShortReadLeavesDeliveredBytesRawAndTheRestUntouched) {
    TMemoryStream stream = StreamOf({0x11, 0x22});
    stream.Seek(0);
    std::array<uint8_t, 4> buffer = {0xA0, 0xA1, 0xA2, 0xA3};
    ScrambledRead(stream, buffer.data(), buffer.size());
    EXPECT_EQ(buffer, (std::array<uint8_t, 4>{0x11, 0x22, 0xA2, 0xA3}));

    // Integer reads start from zero: only the raw delivered bytes show.
    stream.Seek(1);
    // One byte is left at position 1; it becomes the low byte and the upper three stay 0.
    EXPECT_EQ(ReadUInt32(stream), 0x22u);
    stream.Seek(1000);
    EXPECT_EQ(ReadUInt32(stream), 0u);
    EXPECT_EQ(stream.Position(), 1000);
}

// The limit applies to the position where the read starts: the largest int32 passes, though the
// stream has no byte there, and one more throws.
TEST(ScrambledReadTest, PositionBeyondInt32IsRangeError) {
    TMemoryStream stream = StreamOf({1, 2, 3});
    uint8_t byte = 0;
    stream.Seek(std::numeric_limits<int32_t>::max());
    EXPECT_NO_THROW(ScrambledRead(stream, &byte, 1));
    stream.Seek(int64_t{std::numeric_limits<int32_t>::max()} + 1);
    EXPECT_THROW(ScrambledRead(stream, &byte, 1), RangeError);
}

// Seeking past the end is allowed, and a later write fills the gap with zeros: three zeros and two
// bytes make a size of 5.
TEST(MemoryStreamTest, SeekNegativeIsRangeErrorAndWritesGrow) {
    TMemoryStream stream;
    EXPECT_THROW(stream.Seek(-1), RangeError);
    stream.Seek(3);
    const uint8_t bytes[] = {7, 8};
    stream.Write(bytes);
    EXPECT_EQ(stream.Size(), 5);
    stream.Seek(0);
    std::array<uint8_t, 8> got = {};
    EXPECT_EQ(stream.Read(got.data(), got.size()), 5u);
    EXPECT_EQ(got, (std::array<uint8_t, 8>{0, 0, 0, 7, 8, 0, 0, 0}));
    EXPECT_EQ(stream.Read(got.data(), got.size()), 0u);
}

}  // namespace
}  // namespace lexivane
