// The definitions file writer: records first, then tables, then the
// directory that points at the tables.
#include "DefinitionsWriter.h"

#include <algorithm>
#include <string_view>

#include "ByteWriter.h"
#include "CompileError.h"
#include "Format.h"
#include "Scramble.h"

namespace lexivane::tools {
namespace {

constexpr std::string_view DefinitionsSignature = "Lexivane defs 1";
constexpr uint32_t DirectoryValues = BucketCount + 1;

// The packed form of the empty translation: Target 0, no words.
const std::vector<uint8_t> EmptyText = {0};

class RecordWriter {
  public:
    RecordWriter(std::vector<uint8_t>& out, DefinitionsStats& stats) : Out(out), Stats(stats) {}

    // The table value for entry `entry` of bucket `bucket` whose record
    // holds `text`: a shared or new record offset, or a redirect.
    uint32_t ValueFor(uint32_t bucket, uint32_t entry, const std::vector<uint8_t>& text) {
        const std::string key(text.begin(), text.end());
        const auto written = Offsets.find(key);
        if (written == Offsets.end()) {
            const uint32_t offset = Append(text);
            Offsets.emplace(key, offset);
            NoteRedirectTarget(key, bucket, entry);
            return offset;
        }
        if (const auto target = RedirectTargets.find(key); target != RedirectTargets.end()) {
            ++Stats.redirects;
            return target->second;
        }
        ++Stats.sharedRecords;
        NoteRedirectTarget(key, bucket, entry);
        return written->second;
    }

  private:
    uint32_t Append(const std::vector<uint8_t>& text) {
        // The 7 head bytes are the 7 bytes already before the first text.
        const size_t position = Out.size() - RecordHeadSize;
        const size_t stored = position + OffsetBias;
        if (stored > MaxRecordOffset) {
            throw InputError("entry records pass stored offset 0xFFFFFF (16777215): " +
                             std::to_string(Stats.records) +
                             " records fit; the word list is too large");
        }
        PutBytes(Out, EmptyText);
        PutBytes(Out, text);
        ++Stats.records;
        Stats.lastRecordOffset = static_cast<uint32_t>(stored);
        return static_cast<uint32_t>(stored);
    }

    // An entry that holds a record offset can be the target of later
    // redirects when the redirect value can name it.
    void NoteRedirectTarget(const std::string& key, uint32_t bucket, uint32_t entry) {
        if (bucket < MinRedirectBucket || entry > 0xFFFF) return;
        RedirectTargets.try_emplace(key, (bucket << 16) | entry);
    }

    std::vector<uint8_t>& Out;
    DefinitionsStats& Stats;
    std::unordered_map<std::string, uint32_t> Offsets;
    std::unordered_map<std::string, uint32_t> RedirectTargets;
};

bool LanguageHasBucket(const std::vector<std::u16string>& bucket,
                       const std::unordered_map<std::u16string, std::vector<uint8_t>>& texts) {
    return std::any_of(bucket.begin(), bucket.end(),
                       [&](const std::u16string& headword) { return texts.contains(headword); });
}

}  // namespace

Definitions WriteDefinitions(const IndexLayout& layout,
                             const std::unordered_map<std::u16string, std::vector<uint8_t>>& texts) {
    Definitions defs;
    std::vector<uint8_t>& out = defs.bytes;
    out.assign(DirectoryPosition + 4 * DirectoryValues, 0);
    std::copy(DefinitionsSignature.begin(), DefinitionsSignature.end(), out.begin());
    defs.stats.headwords = texts.size();

    RecordWriter records(out, defs.stats);
    std::vector<std::vector<uint32_t>> tables(BucketCount);
    for (uint32_t h = 0; h < BucketCount; ++h) {
        const std::vector<std::u16string>& bucket = layout.Bucket(h);
        if (!LanguageHasBucket(bucket, texts)) continue;
        tables[h].reserve(bucket.size());
        for (uint32_t entry = 0; entry < bucket.size(); ++entry) {
            const auto text = texts.find(bucket[entry]);
            tables[h].push_back(
                records.ValueFor(h, entry, text == texts.end() ? EmptyText : text->second));
        }
    }

    for (uint32_t h = 0; h < BucketCount; ++h) {
        SetUInt32(out, DirectoryPosition + 4 * h, static_cast<uint32_t>(out.size() + OffsetBias));
        if (tables[h].empty()) continue;
        ++defs.stats.buckets;
        defs.stats.entries += tables[h].size();
        for (uint32_t value : tables[h]) PutUInt32(out, value);
    }
    if (out.size() + OffsetBias > 0x7FFFFFFF) {
        throw InputError("definitions file would pass 2 GiB; the word list is too large");
    }
    SetUInt32(out, DirectoryPosition + 4 * BucketCount, static_cast<uint32_t>(out.size() + OffsetBias));

    defs.stats.bytes = out.size();
    Scramble(out.data(), out.size(), 0);
    return defs;
}

}  // namespace lexivane::tools
