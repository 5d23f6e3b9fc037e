// Reads a definitions file back, the writer's counterpart (layout in
// Format.h): its directory and its entry tables, through the engine's
// scrambled reads. A lookup reads only the few values one word needs
// (Translator.cpp); this reader walks a whole file, for the coverage check
// and the tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "MemoryStream.h"

namespace lexivane::tools {

class DefinitionsReader {
  public:
    // `bytes`: a whole definitions file as stored, scrambled. Throws
    // InputError when it is too short for its directory.
    explicit DefinitionsReader(std::span<const uint8_t> bytes);

    size_t Size() const { return static_cast<size_t>(Stream.Size()); }

    // The values of entry table h (h < BucketCount) by entry number; empty
    // when the file has no entries for bucket h. Throws InputError naming
    // the bucket when the table does not lie inside the file.
    std::vector<uint32_t> Table(uint32_t h);

    // The highest stored offset of an entry record that a table names
    // (redirects aside); 0 when there is none.
    uint32_t LastRecordOffset();

  private:
    uint32_t DirectoryValue(uint32_t h);

    TMemoryStream Stream;
};

}  // namespace lexivane::tools
