// Position-keyed byte scrambling shared by every stream of the engine.
// The transform is its own inverse: the reader unscrambles with it and the
// data compiler scrambles with it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Format.h"

namespace lexivane {

// The key of stream position `position`: its low byte, XORed with EvenKey
// or OddKey by its parity. A byte is scrambled by XORing it with the key.
constexpr uint8_t ScrambleKey(uint32_t position) {
    return static_cast<uint8_t>((position & 0xFF) ^ ((position & 1) ? OddKey : EvenKey));
}

// XORs each byte with the key of its stream position. `position` is the
// stream position of bytes[0].
void Scramble(uint8_t* bytes, size_t count, uint32_t position);

// Scramble() of `count` bytes at `from` written to `to` in the same pass:
// a reader unscrambles bytes it can see where they lie without copying
// them first. `from` and `to` may be the same.
void ScrambleCopy(const uint8_t* from, uint8_t* to, size_t count, uint32_t position);

}  // namespace lexivane
