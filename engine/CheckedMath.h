// Unsigned 32-bit arithmetic that throws OverflowError instead of wrapping:
// the lookup adds counts and offsets read from data that may be corrupt.
#pragma once

#include <cstdint>

#include "Errors.h"

namespace lexivane {

inline uint32_t CheckedAdd(uint32_t a, uint32_t b) {
    const uint64_t sum = uint64_t{a} + b;
    if (sum > UINT32_MAX) throw OverflowError();
    return static_cast<uint32_t>(sum);
}

inline uint32_t CheckedMul(uint32_t a, uint32_t b) {
    const uint64_t product = uint64_t{a} * b;
    if (product > UINT32_MAX) throw OverflowError();
    return static_cast<uint32_t>(product);
}

}  // namespace lexivane
