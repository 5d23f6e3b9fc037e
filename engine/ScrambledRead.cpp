// Scrambled reads: check the position, read, unscramble only a full read.
#include "ScrambledRead.h"

#include <limits>

#include "Errors.h"
#include "Scramble.h"

namespace lexivane {

bool ScrambledRead(TStream& stream, uint8_t* buffer, size_t count) {
    const int64_t position = stream.Position();
    if (position < 0 || position > std::numeric_limits<int32_t>::max()) throw RangeError();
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
