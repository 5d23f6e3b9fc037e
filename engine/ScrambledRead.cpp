// Scrambled reads: check the position, read, unscramble only a full read.
// Bytes the stream keeps in memory are unscrambled straight from there into
// the caller's buffer: one pass instead of a copy and then a pass.
#include "ScrambledRead.h"

#include <limits>
#include <span>

#include "Errors.h"
#include "Scramble.h"

namespace lexivane {

bool ScrambledRead(TStream& stream, uint8_t* buffer, size_t count) {
    const int64_t position = stream.Position();
    if (position < 0 || position > std::numeric_limits<int32_t>::max()) throw RangeError();
    const std::span<const uint8_t> held = stream.View(count);
    if (held.size() == count) {
        ScrambleCopy(held.data(), buffer, count, static_cast<uint32_t>(position));
        stream.Seek(position + static_cast<int64_t>(count));
        return true;
    }
    if (stream.Read(buffer, count) < count) return false;
    Scramble(buffer, count, static_cast<uint32_t>(position));
    return true;
}

uint8_t ReadUInt8(TStream& stream) {
    uint8_t byte = 0;
    ScrambledRead(stream, &byte, 1);
    return byte;
}

uint16_t ReadUInt16(TStream& stream) {
    uint8_t bytes[2] = {0, 0};
    ScrambledRead(stream, bytes, sizeof bytes);
    return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
}

uint32_t ReadUInt32(TStream& stream) {
    uint8_t bytes[4] = {0, 0, 0, 0};
    ScrambledRead(stream, bytes, sizeof bytes);
    return static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
           (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
}

}  // namespace lexivane
