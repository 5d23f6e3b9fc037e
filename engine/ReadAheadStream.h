// TReadAheadStream: serves the small reads of a lookup from blocks of its
// source read ahead of them. A lookup reads a definitions file a few bytes
// at a time (an entry record is some twenty two-byte words); asking the
// system for each of them made a search with thousands of results spend
// almost all its time in system calls. Bytes are kept only until
// DiscardBuffer(): the owner calls it whenever the source may have changed
// (the translator asks at the start of every lookup), so a file that
// another process rewrites between lookups is read as it is now, and one
// that stays as it was is read from the blocks of earlier lookups.
//
// Many blocks, because one lookup reads in several places at once: the
// directory, the entry table of its bucket and its records, which lie far
// apart in the file. A block goes to one of the few slots of the set its
// position picks, replacing the one used longest ago: with one slot a set
// (direct-mapped), a table block and a record block that a search reads in
// turn, row after row, could pick the same slot and push each other out at
// every row. Blocks of 8 KiB cost a system call hardly more than 4 KiB and
// catch more neighbouring reads; 64 slots (512 KiB) keep the blocks of the
// largest searches. A block the source delivered short (its end at the
// time of the read) is trusted only up to there: reads past it go to the
// source.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "Stream.h"

namespace lexivane {

class TReadAheadStream : public TStream {
  public:
    static constexpr size_t BlockSize = 8 * 1024;
    static constexpr size_t SetCount = 16;
    static constexpr size_t SlotsPerSet = 4;

    explicit TReadAheadStream(std::unique_ptr<TStream> source);

    void Seek(int64_t position) override;
    int64_t Position() const override { return Pos; }
    size_t Read(uint8_t* buffer, size_t count) override;
    // Inside the block of the position: a read that crosses into the next
    // block takes two views or a Read.
    std::span<const uint8_t> View(size_t count) override;
    void DiscardBuffer() override;
    bool MayHaveChanged() override { return Source->MayHaveChanged(); }

  private:
    struct Block {
        int64_t Start = -1;  // source position of Bytes[0]; -1 when empty
        size_t Size = 0;     // bytes the source delivered
        uint64_t LastUse = 0;
        std::vector<uint8_t> Bytes;
    };

    // Reads what one block can give of the request; 0 at the source's end.
    size_t ReadFromBlock(int64_t position, uint8_t* buffer, size_t count);
    // The block that starts at `start`, read from the source into the slot
    // of its set used longest ago unless the set holds it already.
    const Block& BlockAt(int64_t start);
    size_t ReadSource(int64_t position, uint8_t* buffer, size_t count);

    std::unique_ptr<TStream> Source;
    std::array<Block, SetCount * SlotsPerSet> Blocks;
    uint64_t Uses = 0;
    int64_t Pos = 0;
};

}  // namespace lexivane
