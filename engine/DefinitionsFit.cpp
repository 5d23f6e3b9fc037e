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

// The stored offsets of a file's bucket directory, h = 0 .. BucketCount,
// read as one block; nothing when the file ends before them.
std::optional<std::vector<uint32_t>> ReadDirectory(TStream& file) {
    std::vector<uint8_t> bytes(4 * (BucketCount + 1));
    file.Seek(DirectoryPosition);
    if (!ScrambledRead(file, bytes.data(), bytes.size())) return std::nullopt;
    std::vector<uint32_t> directory(BucketCount + 1);
    for (size_t h = 0; h <= BucketCount; ++h) {
        directory[h] = bytes[4 * h] | bytes[4 * h + 1] << 8 | bytes[4 * h + 2] << 16 |
                       uint32_t{bytes[4 * h + 3]} << 24;
    }
    return directory;
}

// The number of headwords in the index image's bucket stored at `bucketAt`;
// 0 when its record cannot be read. The counts of its lengths are read as
// one block: the check runs at every open, in the lookup tool once per
// process, and a read per count cost as much as the search itself.
uint32_t HeadwordsInBucket(TStream& index, uint32_t bucketAt) {
    if (bucketAt < OffsetBias || bucketAt > MaxStoredOffset) return 0;
    index.Seek(bucketAt - OffsetBias);
    uint8_t lengths[2] = {0, 0};
    if (!ScrambledRead(index, lengths, sizeof lengths) || lengths[1] < lengths[0]) return 0;
    std::array<uint8_t, 2 * 256> counts{};
    const size_t countBytes = 2 * (size_t{lengths[1]} - lengths[0] + 1);
    if (!ScrambledRead(index, counts.data(), countBytes)) return 0;
    uint32_t headwords = 0;
    for (size_t k = 0; k < countBytes; k += 2) headwords += counts[k] | counts[k + 1] << 8;
    return headwords;
}

// Whether the stream delivers a byte at `position`.
bool Reaches(TStream& stream, int64_t position) {
    uint8_t byte = 0;
    stream.Seek(position);
    return stream.Read(&byte, 1) == 1;
}

// Whether the file ends before the last of the tables its directory names.
bool EndsBeforeItsTables(TStream& definitions, const std::vector<uint32_t>& directory) {
    const uint32_t tablesEnd = *std::max_element(directory.begin(), directory.end());
    return tablesEnd > OffsetBias && tablesEnd <= MaxStoredOffset &&
           !Reaches(definitions, int64_t{tablesEnd} - OffsetBias - 1);
}

}  // namespace

std::optional<std::string> DefinitionsCutShort(TStream& definitions) {
    const auto directory = ReadDirectory(definitions);
    if (!directory || EndsBeforeItsTables(definitions, *directory)) return TooShort;
    return std::nullopt;
}

std::optional<std::string> DefinitionsMisfit(TStream& index, TStream& definitions) {
    const auto directory = ReadDirectory(definitions);
    if (!directory) return TooShort;
    const auto buckets = ReadDirectory(index);
    if (!buckets) return OtherIndex;
    for (uint32_t h = 0; h < BucketCount; ++h) {
        const uint32_t start = (*directory)[h];
        const uint32_t end = (*directory)[h + 1];
        if (start == end) continue;  // the language has nothing in this bucket
        if (start < OffsetBias || end < start || end > MaxStoredOffset) return OtherIndex;
        if ((end - start) % 4 != 0 ||
            (end - start) / 4 != HeadwordsInBucket(index, (*buckets)[h])) {
            return OtherIndex;
        }
    }
    if (EndsBeforeItsTables(definitions, *directory)) return TooShort;
    return std::nullopt;
}

}  // namespace lexivane
