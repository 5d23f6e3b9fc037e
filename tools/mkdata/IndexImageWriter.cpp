// The index image writer.
#include "IndexImageWriter.h"

#include <algorithm>
#include <string_view>

#include "ByteWriter.h"
#include "Cp1252.h"
#include "Scramble.h"

namespace lexivane::tools {
namespace {

// Builds the index image in one growing buffer: a zeroed signature area and directory, then one
// record for each bucket that has headwords, its offset filled in as it is appended. Scrambling
// comes last, over the whole buffer, because the directory values are set in place as plain
// numbers until then.
constexpr std::string_view IndexSignature = "Lexivane index 1";

void WriteBucketRecord(const std::vector<std::u16string>& bucket, std::vector<uint8_t>& out) {
    // Storage order is by length first, so the ends of the bucket give its extremes; the bucket
    // must not be empty.
    const size_t minLen = bucket.front().size();
    const size_t maxLen = bucket.back().size();
    PutUInt8(out, static_cast<uint8_t>(minLen));
    PutUInt8(out, static_cast<uint8_t>(maxLen));
    // Headwords of lengths 4, 4 and 6 give the counts 2, 0, 1.
    std::vector<uint16_t> counts(maxLen - minLen + 1, 0);
    for (const std::u16string& headword : bucket) ++counts[headword.size() - minLen];
    for (uint16_t count : counts) PutUInt16(out, count);
    for (const std::u16string& headword : bucket) {
        // Without this, substr would throw for a headword shorter than the prefix.
        if (headword.size() <= BucketPrefixLength) continue;
        const std::string suffix =
            Utf16ToCp1252(std::u16string_view(headword).substr(BucketPrefixLength));
        out.insert(out.end(), suffix.begin(), suffix.end());
    }
}

}  // namespace

std::vector<uint8_t> WriteIndexImage(const IndexLayout& layout) {
    std::vector<uint8_t> out(DirectoryPosition + 4 * BucketCount, 0);
    std::copy(IndexSignature.begin(), IndexSignature.end(), out.begin());
    for (uint32_t h = 0; h < BucketCount; ++h) {
        const std::vector<std::u16string>& bucket = layout.Bucket(h);
        if (bucket.empty()) continue;
        // Taken before the record is appended, so the size is still the record's start.
        SetUInt32(out, DirectoryPosition + 4 * h, static_cast<uint32_t>(out.size() + OffsetBias));
        WriteBucketRecord(bucket, out);
    }
    Scramble(out.data(), out.size(), 0);
    return out;
}

}  // namespace lexivane::tools
