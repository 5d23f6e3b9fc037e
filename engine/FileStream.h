// TReadOnlyFileStream: a definitions file opened read-only while other
// processes may go on reading, writing, truncating or replacing it. Every
// read goes to the file at the moment of the read (positioned reads, no
// memory map, nothing kept between reads), so a file that shrinks under us
// just delivers short reads instead of faulting. The stream also tells
// whether the file may have changed since it was last asked, so that bytes
// kept in front of it can be kept while it has not.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "FileIdentity.h"
#include "Stream.h"

namespace lexivane {

class TReadOnlyFileStream : public TStream {
  public:
    // Throws OpenError naming the absolute path and the system's reason.
    explicit TReadOnlyFileStream(const std::filesystem::path& path);
    ~TReadOnlyFileStream() override;

    TReadOnlyFileStream(const TReadOnlyFileStream&) = delete;
    TReadOnlyFileStream& operator=(const TReadOnlyFileStream&) = delete;

    void Seek(int64_t position) override;
    int64_t Position() const override { return Pos; }
    size_t Read(uint8_t* buffer, size_t count) override;
    bool MayHaveChanged() override;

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
    // The file's identity at the last MayHaveChanged(), and whether the
    // file had changed too lately then for a later change to show in it.
    std::optional<FileIdentity> LastSeen;
    bool LastSeenTooLate = true;
};

}  // namespace lexivane
