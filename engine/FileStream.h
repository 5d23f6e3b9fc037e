// TReadOnlyFileStream: a definitions file opened read-only while other
// processes may go on reading, writing, truncating or replacing it. Every
// read goes to the file at the moment of the read (positioned reads, no
// memory map, nothing kept between reads), so a file that shrinks under us
// just delivers short reads instead of faulting.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "Stream.h"

namespace lexivane {

class TReadOnlyFileStream : public TStream {
  public:
    // Throws OpenError naming the absolute path and the system's reason.
    explicit TReadOnlyFileStream(const std::string& path);
    ~TReadOnlyFileStream() override;

    TReadOnlyFileStream(const TReadOnlyFileStream&) = delete;
    TReadOnlyFileStream& operator=(const TReadOnlyFileStream&) = delete;

    void Seek(int64_t position) override;
    int64_t Position() const override { return Pos; }
    size_t Read(uint8_t* buffer, size_t count) override;

  private:
    // The one place that asks the system for bytes. The translator puts a
    // TReadAheadStream in front of this stream, kept for one lookup only.
    size_t ReadAt(int64_t position, uint8_t* buffer, size_t count);

#ifdef _WIN32
    void* Handle = nullptr;
#else
    int Fd = -1;
#endif
    int64_t Pos = 0;
};

}  // namespace lexivane
