// A file that lives in memory but has a path, so that the engine can open
// it through its real file stream (open, positioned reads) without the
// fuzzer writing to disk for every input. Linux only (memfd).
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace lexivane::fuzz {

class MemFile {
  public:
    MemFile();
    ~MemFile();
    MemFile(const MemFile&) = delete;
    MemFile& operator=(const MemFile&) = delete;

    // Replaces the whole contents.
    void Assign(std::span<const uint8_t> bytes);
    // A path that opens this file ("/proc/self/fd/N").
    const std::string& Path() const { return FilePath; }

  private:
    int Fd = -1;
    std::string FilePath;
};

}  // namespace lexivane::fuzz
