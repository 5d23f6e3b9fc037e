// The scrambled read through which every byte of the index image and of a
// definitions file is read, and little-endian integer reads built on it.
//
// A short read (the stream ends early) is not an error: the bytes that did
// arrive stay in the buffer as they came, not unscrambled, and the rest of
// the buffer keeps what it held. The integer reads start from zero, so a
// short read gives a defined value; lookups stay bounded whatever it is.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Stream.h"

namespace lexivane {

// Reads `count` bytes at the stream's position and unscrambles them by
// position. Throws RangeError when the position does not fit int32.
// Returns whether all of them arrived (and so were unscrambled).
bool ScrambledRead(TStream& stream, uint8_t* buffer, size_t count);

uint8_t ReadUInt8(TStream& stream);
uint16_t ReadUInt16(TStream& stream);
uint32_t ReadUInt32(TStream& stream);

}  // namespace lexivane
