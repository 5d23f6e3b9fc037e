// Position-keyed byte scrambling shared by every stream of the engine.
// The transform is its own inverse: the reader unscrambles with it and the
// data compiler scrambles with it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace lexivane {

// XORs each byte with the low byte of its stream position and with EvenKey
// or OddKey by the parity of that position. `position` is the stream
// position of bytes[0].
void Scramble(uint8_t* bytes, size_t count, uint32_t position);

}  // namespace lexivane
