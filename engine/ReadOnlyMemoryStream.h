// TReadOnlyMemoryStream: a stream over bytes that someone else owns and
// keeps alive, read where they lie. The index image linked into the program
// is read through one for every lookup: copying its megabytes into memory
// of our own would only cost time and memory at start-up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "Stream.h"

namespace lexivane {

class TReadOnlyMemoryStream : public TStream {
  public:
    explicit TReadOnlyMemoryStream(std::span<const uint8_t> bytes = {}) : Bytes(bytes) {}

    void Seek(int64_t position) override;
    int64_t Position() const override { return Pos; }
    size_t Read(uint8_t* buffer, size_t count) override;
    std::span<const uint8_t> View(size_t count) override;

    int64_t Size() const { return static_cast<int64_t>(Bytes.size()); }

  protected:
    // For a stream that owns its bytes and moves them when it grows.
    void Rebind(std::span<const uint8_t> bytes) { Bytes = bytes; }

  private:
    std::span<const uint8_t> Bytes;
    int64_t Pos = 0;
};

}  // namespace lexivane
