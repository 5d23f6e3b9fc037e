// Reading a whole input file that must be a regular file. A folder reads as
// an error on its first read, which a stream takes for the end of the file;
// a FIFO or a device may block for ever or never end. So the file is opened
// without waiting, checked by what was opened, and every read is checked.
#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>

namespace lexivane::files {

// The bytes of `path`. Throws FileFailure when it cannot be opened, is not a
// regular file, holds more than `maxBytes` bytes, or a read fails.
std::string ReadRegularFile(const std::filesystem::path& path,
                            uint64_t maxBytes = std::numeric_limits<uint64_t>::max());

}  // namespace lexivane::files
