// The entry tables of a definitions file measured against the index image.
#include "DefinitionsFit.h"

#include <algorithm>
#include <array>
#include <vector>

#include "Format.h"
#include "ScrambledRead.h"

namespace lexivane {
namespace {

constexpr const char* TooShort = "The file is too short to hold its tables.";
constexpr const char* OtherIndex =
    "The file was compiled with another index than this program's and would give wrong rows.";

// The stored offsets of the directory, h = 0 .. BucketCount; nothing when
// the file ends before them.
std::optional<std::vector<uint32_t>> ReadDirectory(TStream& definitions) {
    std::vector<uint8_t> bytes(4 * (BucketCount + 1));
    definitions.Seek(DirectoryPosition);
    if (!ScrambledRead(definitions, bytes.data(), bytes.size())) return std::nullopt;
    std::vector<uint32_t> directory(BucketCount + 1);
    for (size_t h = 0; h <= BucketCount; ++h) {
        directory[h] = bytes[4 * h] | bytes[4 * h + 1] << 8 | bytes[4 * h + 2] << 16 |
                       uint32_t{bytes[4 * h + 3]} << 24;
    }
    return directory;
}

// The number of headwords in bucket `hash` of the index image; 0 when its
// record cannot be read.
uint32_t HeadwordsInBucket(TStream& index, uint32_t hash) {
    index.Seek(DirectoryPosition + 4 * hash);
    const uint32_t bucketAt = ReadUInt32(index);
    if (bucketAt < OffsetBias || bucketAt > MaxStoredOffset) return 0;
    index.Seek(bucketAt - OffsetBias);
    const uint8_t minLen = ReadUInt8(index);
    const uint8_t maxLen = ReadUInt8(index);
    uint32_t headwords = 0;
    for (uint32_t length = minLen; length <= maxLen; ++length) headwords += ReadUInt16(index);
    return headwords;
}

// Whether the stream delivers a byte at `position`.
bool Reaches(TStream& stream, int64_t position) {
    uint8_t byte = 0;
    stream.Seek(position);
    return stream.Read(&byte, 1) == 1;
}

}  // namespace

std::optional<std::string> DefinitionsCutShort(TStream& definitions) {
    const auto directory = ReadDirectory(definitions);
    if (!directory) return TooShort;
    const uint32_t tablesEnd = *std::max_element(directory->begin(), directory->end());
    if (tablesEnd > OffsetBias && tablesEnd <= MaxStoredOffset &&
        !Reaches(definitions, int64_t{tablesEnd} - OffsetBias - 1)) {
        return TooShort;
    }
    return std::nullopt;
}

std::optional<std::string> DefinitionsMisfit(TStream& index, TStream& definitions) {
    const auto directory = ReadDirectory(definitions);
    if (!directory) return TooShort;
    for (uint32_t h = 0; h < BucketCount; ++h) {
        const uint32_t start = (*directory)[h];
        const uint32_t end = (*directory)[h + 1];
        if (start == end) continue;  // the language has nothing in this bucket
        if (start < OffsetBias || end < start || end > MaxStoredOffset) return OtherIndex;
        if ((end - start) % 4 != 0 || (end - start) / 4 != HeadwordsInBucket(index, h)) {
            return OtherIndex;
        }
    }
    return DefinitionsCutShort(definitions);
}

}  // namespace lexivane
