// The index image compiled into the program. Only the programs that use it
// link the lexivane_index library that defines it (BuiltInIndex.cpp); the
// engine itself takes any image, so tools and tests can pass their own.
#pragma once

#include <cstdint>
#include <span>

namespace lexivane {

// The whole image, as the data compiler wrote it (scrambled).
std::span<const uint8_t> BuiltInIndexImage();

}  // namespace lexivane
