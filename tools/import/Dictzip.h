// Reading a dictd dictionary file (.dict.dz). Dictzip is gzip with an extra
// header field for random access; the importer wants every entry anyway, so
// it inflates the whole stream with zlib and ignores the extra field. A
// plain, uncompressed .dict is read as it is.
#pragma once

#include <string>

namespace lexivane::import {

// The uncompressed bytes of `path`. Throws ImportError "path: what" when
// the file cannot be opened or its compressed data is damaged.
std::string ReadDictzip(const std::string& path);

}  // namespace lexivane::import
