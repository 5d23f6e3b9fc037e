// Reading the directory and the entry tables of a definitions file.
#include "DefinitionsReader.h"

#include <algorithm>
#include <string>

#include "CompileError.h"
#include "DefinitionsWriter.h"
#include "Format.h"
#include "ScrambledRead.h"

namespace lexivane::tools {

// Reads the bucket directory and entry tables of a definitions file held in memory. The size check
// here comes first so that the directory can be read at all; Table then takes two neighbouring
// directory values as the bounds of a bucket's table, and LastRecordOffset walks all the tables.
DefinitionsReader::DefinitionsReader(std::span<const uint8_t> bytes) {
    if (bytes.size() < RecordsPosition) {
        throw InputError("too short for its directory");
    }
    Stream.Write(bytes);
}

uint32_t DefinitionsReader::DirectoryValue(uint32_t h) {
    Stream.Seek(DirectoryPosition + 4 * h);
    return ReadUInt32(Stream);
}

std::vector<uint32_t> DefinitionsReader::Table(uint32_t h) {
    const uint32_t start = DirectoryValue(h);
    const uint32_t end = DirectoryValue(h + 1);
    if (start == end) return {};
    // The first two tests keep end - OffsetBias from wrapping below zero in the third.
    if (start < OffsetBias || end < start || end - OffsetBias > Size() || (end - start) % 4 != 0) {
        throw InputError("entry table of bucket " + std::to_string(h) + " lies outside the file");
    }
    std::vector<uint32_t> values((end - start) / 4);
    Stream.Seek(start - OffsetBias);
    for (uint32_t& value : values) value = ReadUInt32(Stream);
    return values;
}

uint32_t DefinitionsReader::LastRecordOffset() {
    uint32_t last = 0;
    for (uint32_t h = 0; h < BucketCount; ++h) {
        for (uint32_t value : Table(h)) {
            // Values above MaxRecordOffset are not counted as record offsets; with none left the
            // result is 0.
            if (value <= MaxRecordOffset) last = std::max(last, value);
        }
    }
    return last;
}

}  // namespace lexivane::tools
