// The checksum that ends the header of each suggestion file
// (SuggestionFormat.h): FNV-1a over the bytes taken as little-endian 64-bit
// words, the last one padded with zero bytes. Word by word it checks a file
// of some megabytes in a few milliseconds, each time a language is opened.
#pragma once

#include <cstdint>
#include <span>

namespace lexivane {

class SuggestionChecksum {
  public:
    // Pieces whose sizes are multiples of 8, but for the last, give the
    // same value as the whole in one piece.
    void Add(std::span<const uint8_t> bytes);
    uint64_t Value() const { return Hash; }

  private:
    uint64_t Hash = 0xCBF29CE484222325;
};

}  // namespace lexivane
