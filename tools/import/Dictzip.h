// Reading a dictd dictionary file (.dict.dz). Dictzip is gzip with an extra
// header field for random access; the importer wants every entry anyway, so
// it inflates the whole stream with zlib and ignores the extra field. A
// plain, uncompressed .dict is read as it is.
#pragma once

#include <cstdint>
#include <string>

namespace lexivane::import {

// The most a dictionary may inflate to. The largest real one (FreeDict's
// English-German) inflates to 80 MB; a few bytes of gzip can stand for
// gigabytes of zeros, which would fill the memory before any check.
inline constexpr uint64_t MaxInflatedBytes = uint64_t{1} << 30;

// The uncompressed bytes of `path`. Throws ImportError "path: what" when
// the file cannot be opened, its compressed data is damaged, or it
// inflates to more than `maxBytes`.
std::string ReadDictzip(const std::string& path, uint64_t maxBytes = MaxInflatedBytes);

}  // namespace lexivane::import
