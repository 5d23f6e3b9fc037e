// Read-ahead blocks aligned to BlockSize, each in a slot of the set its
// position picks.
#include "ReadAheadStream.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "Errors.h"

namespace lexivane {

// Serves reads at a logical position out of cached blocks. Read loops over ReadFromBlock, which,
// like View, finds its block through BlockAt; a miss there fills a slot through ReadSource. Seek
// moves only Pos, and ReadSource seeks the source before it reads, so where the source stands
// between calls does not matter.
TReadAheadStream::TReadAheadStream(std::unique_ptr<TStream> source) : Source(std::move(source)) {}

void TReadAheadStream::Seek(int64_t position) {
    if (position < 0) throw RangeError();
    Pos = position;
}

size_t TReadAheadStream::Read(uint8_t* buffer, size_t count) {
    size_t delivered = 0;
    // Each pass stops at a block's end: 10 bytes at position 8190 take 2 from the first block and
    // 8 from the next.
    while (delivered < count) {
        const int64_t at = Pos + static_cast<int64_t>(delivered);
        const size_t got = ReadFromBlock(at, buffer + delivered, count - delivered);
        if (got == 0) break;
        delivered += got;
    }
    Pos += static_cast<int64_t>(delivered);
    return delivered;
}

std::span<const uint8_t> TReadAheadStream::View(size_t count) {
    const int64_t start = Pos - Pos % static_cast<int64_t>(BlockSize);
    const Block& block = BlockAt(start);
    const size_t offset = static_cast<size_t>(Pos - start);
    if (offset >= block.Size) return {};
    return {block.Bytes.data() + offset, std::min(count, block.Size - offset)};
}

void TReadAheadStream::DiscardBuffer() {
    for (Block& block : Blocks) {
        block.Start = -1;
        block.Size = 0;
        // Uses keeps counting, so a zero here ranks the slot below those used later; Bytes keeps
        // its memory for the next fill.
        block.LastUse = 0;
    }
}

size_t TReadAheadStream::ReadFromBlock(int64_t position, uint8_t* buffer, size_t count) {
    const int64_t start = position - position % static_cast<int64_t>(BlockSize);
    const Block& block = BlockAt(start);
    const size_t offset = static_cast<size_t>(position - start);
    if (offset >= block.Size) return ReadSource(position, buffer, count);
    const size_t n = std::min(count, block.Size - offset);
    std::memcpy(buffer, block.Bytes.data() + offset, n);
    return n;
}

const TReadAheadStream::Block& TReadAheadStream::BlockAt(int64_t start) {
    // Position 140000 has start 139264, block number 17, so set 1, which is slots 4 to 7.
    const size_t set = static_cast<size_t>(start / static_cast<int64_t>(BlockSize)) % SetCount;
    Block* const slots = Blocks.data() + set * SlotsPerSet;
    Block* oldest = slots;
    for (Block* slot = slots; slot != slots + SlotsPerSet; ++slot) {
        if (slot->Start == start) {
            slot->LastUse = ++Uses;
            return *slot;
        }
        // Used slots have LastUse of at least 1, so an empty one is taken before a block is
        // replaced.
        if (slot->LastUse < oldest->LastUse) oldest = slot;
    }
    oldest->Bytes.resize(BlockSize);
    oldest->Start = start;
    oldest->LastUse = ++Uses;
    oldest->Size = ReadSource(start, oldest->Bytes.data(), BlockSize);
    return *oldest;
}

size_t TReadAheadStream::ReadSource(int64_t position, uint8_t* buffer, size_t count) {
    Source->Seek(position);
    return Source->Read(buffer, count);
}

}  // namespace lexivane
