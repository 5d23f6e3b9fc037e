// TMemoryStream: a growable byte stream held in memory. The index image is
// copied into one whole at start-up and read through it for every lookup;
// tests use it to hand the engine streams built in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "Stream.h"

namespace lexivane {

class TMemoryStream : public TStream {
  public:
    TMemoryStream() = default;

    void Seek(int64_t position) override;
    int64_t Position() const override { return Pos; }
    size_t Read(uint8_t* buffer, size_t count) override;

    // Writes at the current position, growing the stream as needed (a gap
    // left by an earlier seek past the end reads as zeros), and advances.
    void Write(std::span<const uint8_t> bytes);

    int64_t Size() const { return static_cast<int64_t>(Bytes.size()); }

  private:
    std::vector<uint8_t> Bytes;
    int64_t Pos = 0;
};

}  // namespace lexivane
