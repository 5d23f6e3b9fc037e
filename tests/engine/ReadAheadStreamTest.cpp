// The read-ahead in front of the definitions file: it must deliver exactly
// what its source holds, whatever the read's place and size, keep bytes only
// until discarded, and never take a short block for the end of the source.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "Errors.h"
#include "MemoryStream.h"
#include "ReadAheadStream.h"

namespace lexivane {
namespace {

constexpr int64_t Block = TReadAheadStream::BlockSize;
// Blocks this far apart fall in one set of slots.
constexpr int64_t SetSpan = TReadAheadStream::SetCount * Block;
// Blocks this far apart share a set with enough blocks between them to
// push each other out.
constexpr int64_t Slots = (TReadAheadStream::SlotsPerSet + 1) * SetSpan;

std::vector<uint8_t> Pattern(size_t size, uint8_t salt) {
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 31 + i / 251 + salt);
    return bytes;
}

// A read-ahead over a memory stream holding `bytes`; `source` is left
// pointing at that memory stream so that a test can change it underneath.
std::unique_ptr<TReadAheadStream> ReadAheadOver(const std::vector<uint8_t>& bytes,
                                                TMemoryStream*& source) {
    auto memory = std::make_unique<TMemoryStream>();
    memory->Write(bytes);
    source = memory.get();
    return std::make_unique<TReadAheadStream>(std::move(memory));
}

std::vector<uint8_t> ReadAt(TStream& stream, int64_t position, size_t count) {
    std::vector<uint8_t> buffer(count, 0xEE);
    stream.Seek(position);
    buffer.resize(stream.Read(buffer.data(), count));
    return buffer;
}

TEST(ReadAheadStreamTest, DeliversWhatTheSourceHoldsAnywhere) {
    const std::vector<uint8_t> bytes = Pattern(Slots + 6 * Block + 123, 7);
    TMemoryStream* source = nullptr;
    auto stream = ReadAheadOver(bytes, source);
    TMemoryStream plain;
    plain.Write(bytes);

    // Inside one block, across a boundary, longer than a block, across the
    // end, past it; and back and forth between blocks that share a slot, so
    // that they are replaced and read again.
    const struct {
        int64_t position;
        size_t count;
    } reads[] = {
        {0, 1},
        {20, 8},
        {Block - 1, 2},
        {Block - 3, 7},
        {5 * Block, 4},
        {Slots + 20, 8},
        {20, 8},
        {Slots - 1, 3},
        {Block - 1, 2},
        {Slots + Block - 1, 2},
        {1, 3 * Block},
        {Slots + 6 * Block + 120, 2},
        {Slots + 6 * Block + 121, 10},
        {Slots + 6 * Block + 123, 1},
        {Slots + 7 * Block, 4},
        {6 * Block + 120, 2},
        {Block - 1, 2 * Block + 2},
        {0, static_cast<size_t>(Slots + 7 * Block)},
    };
    for (const auto& read : reads) {
        SCOPED_TRACE(testing::Message() << read.position << "+" << read.count);
        EXPECT_EQ(ReadAt(*stream, read.position, read.count),
                  ReadAt(plain, read.position, read.count));
        EXPECT_EQ(stream->Position(), plain.Position());

        // In place it shows what a read gives, up to the end of the block.
        stream->Seek(read.position);
        const std::span<const uint8_t> held = stream->View(read.count);
        const int64_t blockEnd = std::min<int64_t>((read.position / Block + 1) * Block,
                                                   static_cast<int64_t>(bytes.size()));
        const size_t inBlock = static_cast<size_t>(
            std::clamp<int64_t>(blockEnd - read.position, 0, static_cast<int64_t>(read.count)));
        EXPECT_EQ(std::vector<uint8_t>(held.begin(), held.end()),
                  ReadAt(plain, read.position, inBlock));
        EXPECT_EQ(stream->Position(), read.position);
    }
}

// A memory stream that counts the reads asked of it.
class TCountingStream : public TMemoryStream {
  public:
    size_t Read(uint8_t* buffer, size_t count) override {
        ++Reads;
        return TMemoryStream::Read(buffer, count);
    }
    int Reads = 0;
};

// A search reads its table and its records in turn, row after row: blocks
// of one set read in turn stay, and a full set gives up the block it used
// longest ago.
TEST(ReadAheadStreamTest, BlocksOfOneSetReadInTurnStay) {
    auto counting = std::make_unique<TCountingStream>();
    counting->Write(Pattern(Slots + Block, 3));
    TCountingStream& source = *counting;
    TReadAheadStream stream(std::move(counting));
    for (int row = 0; row < 10; ++row) {
        ReadAt(stream, 20, 4);
        ReadAt(stream, SetSpan + 20, 4);
    }
    EXPECT_EQ(source.Reads, 2);

    for (int64_t k = 2; k <= static_cast<int64_t>(TReadAheadStream::SlotsPerSet); ++k) {
        ReadAt(stream, k * SetSpan, 4);  // the last of these pushes out block 0
    }
    ReadAt(stream, SetSpan, 4);
    EXPECT_EQ(source.Reads, 1 + static_cast<int>(TReadAheadStream::SlotsPerSet));
    ReadAt(stream, 0, 4);
    EXPECT_EQ(source.Reads, 1 + static_cast<int>(TReadAheadStream::SlotsPerSet) + 1);
}

TEST(ReadAheadStreamTest, KeepsBytesOnlyUntilDiscarded) {
    TMemoryStream* source = nullptr;
    auto stream = ReadAheadOver(Pattern(3 * Block, 1), source);
    const std::vector<uint8_t> before = ReadAt(*stream, 100, 4);

    const std::vector<uint8_t> rewritten = Pattern(3 * Block, 99);
    source->Seek(0);
    source->Write(rewritten);
    EXPECT_EQ(ReadAt(*stream, 100, 4), before);

    stream->DiscardBuffer();
    EXPECT_EQ(ReadAt(*stream, 100, 4),
              std::vector<uint8_t>(rewritten.begin() + 100, rewritten.begin() + 104));
}

TEST(ReadAheadStreamTest, ReadsPastAShortBlockGoToTheSource) {
    TMemoryStream* source = nullptr;
    auto stream = ReadAheadOver({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, source);
    EXPECT_EQ(ReadAt(*stream, 8, 4), (std::vector<uint8_t>{9, 10}));

    // The source grows without a discard: what the block held stays, what
    // lies past its end is read afresh.
    source->Seek(8);
    source->Write(std::vector<uint8_t>{90, 100, 110, 120});
    EXPECT_EQ(ReadAt(*stream, 8, 4), (std::vector<uint8_t>{9, 10, 110, 120}));
    EXPECT_EQ(stream->Position(), 12);
}

TEST(ReadAheadStreamTest, NegativeSeekIsRangeError) {
    TMemoryStream* source = nullptr;
    auto stream = ReadAheadOver({1, 2}, source);
    EXPECT_THROW(stream->Seek(-1), RangeError);
    stream->Seek(1'000'000);
    uint8_t byte = 0;
    EXPECT_EQ(stream->Read(&byte, 1), 0u);
    EXPECT_EQ(stream->Position(), 1'000'000);
}

}  // namespace
}  // namespace lexivane
