// TMemoryStream: a growable byte stream that owns its bytes. The translator
// keeps a copy of an index image handed to it in one; tests use it to hand
// the engine streams built in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "ReadOnlyMemoryStream.h"

namespace lexivane {

class TMemoryStream : public TReadOnlyMemoryStream {
  public:
    TMemoryStream() = default;
    TMemoryStream(const TMemoryStream& other);
    TMemoryStream& operator=(const TMemoryStream& other);

    // Writes at the current position, growing the stream as needed (a gap
    // left by an earlier seek past the end reads as zeros), and advances.
    void Write(std::span<const uint8_t> bytes);

  private:
    std::vector<uint8_t> Owned;
};

}  // namespace lexivane
