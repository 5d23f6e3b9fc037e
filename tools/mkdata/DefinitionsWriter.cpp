// The definitions file writer: records first, then tables, then the
// directory that points at the tables.
#include "DefinitionsWriter.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_set>

#include "ByteWriter.h"
#include "CompileError.h"
#include "Format.h"
#include "RecordCheck.h"
#include "Scramble.h"
#include "SuggestionChecksum.h"

namespace lexivane::tools {
namespace {

constexpr std::string_view DefinitionsSignature = "Lexivane d 2";
static_assert(DefinitionsSignature.size() <= DefinitionsIdentityPosition);

// The packed form of the empty translation: Target 0, no words.
const std::string EmptyText(1, '\0');

// The record's first text: the check of the packed translation `text`.
void AppendCheck(std::vector<uint8_t>& out, const std::string& text) {
    RecordCheck check;
    check.Add(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    out.push_back(RecordCheckTarget);
    out.push_back(static_cast<uint8_t>(check.Value() & 0xFF));
    out.push_back(static_cast<uint8_t>(check.Value() >> 8));
}

class RecordWriter {
  public:
    RecordWriter(std::vector<uint8_t>& out, DefinitionsStats& stats, RecordSharing sharing)
        : Out(out), Stats(stats), Sharing(sharing) {}

    // Called before the first entry of each bucket, in hash order: the
    // redirect targets of one bucket are of no use to any other.
    void StartBucket(uint32_t bucket) {
        Bucket = bucket;
        BucketTargets.clear();
        BucketOffsets.clear();
    }

    // The table value for entry `entry` of the current bucket whose record
    // holds `text`: a shared or new record offset, or a redirect to an
    // earlier entry of this same bucket.
    uint32_t ValueFor(uint32_t entry, const std::string& text) {
        // A redirect to another bucket would send the reader to that
        // bucket's directory entry and table elsewhere in the file; within
        // the bucket, the reader has just read the table it points into.
        // The empty record, shared by every headword a language lacks, is
        // always reached directly.
        const bool canRedirect = Bucket >= MinRedirectBucket && text != EmptyText;
        if (canRedirect) {
            const auto target = BucketTargets.find(text);
            if (target != BucketTargets.end()) {
                ++Stats.redirects;
                return (Bucket << RedirectBucketShift) | target->second;
            }
        }
        const uint32_t offset = OffsetFor(text);
        // This entry holds a record offset, so later entries of the bucket
        // with the same text may redirect to it if the value can name it.
        if (canRedirect && entry <= MaxRedirectEntry) BucketTargets.emplace(text, entry);
        return offset;
    }

  private:
    // The record of `text` this bucket uses: one written before when it is
    // this bucket's own or one every bucket shares, else a new one among
    // this bucket's records.
    uint32_t OffsetFor(const std::string& text) {
        const bool shared = text == EmptyText || Sharing == RecordSharing::AcrossBuckets;
        auto& offsets = shared ? SharedOffsets : BucketOffsets;
        if (const auto written = offsets.find(text); written != offsets.end()) {
            ++Stats.sharedRecords;
            return written->second;
        }
        if (!TextsWritten.insert(text).second) ++Stats.copies;
        return offsets.emplace(text, Append(text)).first->second;
    }

    uint32_t Append(const std::string& text) {
        // The 7 head bytes are the 7 bytes already before the first text.
        const size_t position = Out.size() - RecordHeadSize;
        const size_t stored = position + OffsetBias;
        if (stored > MaxRecordOffset) {
            throw InputError("entry records pass stored offset 0xFFFFFF (16777215): " +
                             std::to_string(Stats.records) +
                             " records fit; the word list is too large");
        }
        AppendCheck(Out, text);
        Out.insert(Out.end(), text.begin(), text.end());
        ++Stats.records;
        Stats.lastRecordOffset = static_cast<uint32_t>(stored);
        return static_cast<uint32_t>(stored);
    }

    std::vector<uint8_t>& Out;
    DefinitionsStats& Stats;
    const RecordSharing Sharing;
    // Stored offset of every record any bucket may use, by text.
    std::unordered_map<std::string, uint32_t> SharedOffsets;
    std::unordered_set<std::string> TextsWritten;
    uint32_t Bucket = 0;
    // Stored offset of the current bucket's own records, by text.
    std::unordered_map<std::string, uint32_t> BucketOffsets;
    // Entries of the current bucket that hold a record offset, by text: the
    // first of each text, the one later repeats in the bucket redirect to.
    std::unordered_map<std::string, uint32_t> BucketTargets;
};

// The language's texts by bucket and entry number; a bucket the language
// has no headword of stays empty, a headword it lacks stays null.
std::vector<std::vector<const std::string*>> TextsByEntry(const IndexLayout& layout,
                                                          const PackedTexts& texts) {
    std::vector<std::vector<const std::string*>> byEntry(BucketCount);
    for (const auto& [headword, text] : texts) {
        const std::optional<EntryAddress> address = layout.Find(headword);
        if (!address) continue;
        std::vector<const std::string*>& bucket = byEntry[address->bucket];
        if (bucket.empty()) bucket.assign(layout.Bucket(address->bucket).size(), nullptr);
        bucket[address->entry] = &text;
    }
    return byEntry;
}

}  // namespace

Definitions WriteDefinitions(const IndexLayout& layout, const PackedTexts& texts,
                             RecordSharing sharing) {
    Definitions defs;
    std::vector<uint8_t>& out = defs.bytes;
    out.assign(RecordsPosition, 0);
    std::copy(DefinitionsSignature.begin(), DefinitionsSignature.end(), out.begin());
    defs.stats.headwords = texts.size();

    RecordWriter records(out, defs.stats, sharing);
    const std::vector<std::vector<const std::string*>> byEntry = TextsByEntry(layout, texts);
    std::vector<std::vector<uint32_t>> tables(BucketCount);
    for (uint32_t h = 0; h < BucketCount; ++h) {
        tables[h].reserve(byEntry[h].size());
        records.StartBucket(h);
        for (uint32_t entry = 0; entry < byEntry[h].size(); ++entry) {
            const std::string* text = byEntry[h][entry];
            tables[h].push_back(records.ValueFor(entry, text ? *text : EmptyText));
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
    SetUInt32(out, DirectoryPosition + 4 * BucketCount,
              static_cast<uint32_t>(out.size() + OffsetBias));

    defs.stats.bytes = out.size();
    defs.stats.sharing = sharing;
    Scramble(out.data(), out.size(), 0);
    // Stamped last, over the bytes as stored: any change of them gives
    // another identity, and the same word list the same one.
    SuggestionChecksum identity;
    identity.Add(std::span(out).subspan(DirectoryPosition));
    defs.identity = identity.Value();
    uint8_t stamp[8];
    for (size_t k = 0; k < sizeof stamp; ++k) {
        stamp[k] = static_cast<uint8_t>(defs.identity >> (8 * k));
    }
    Scramble(stamp, sizeof stamp, DefinitionsIdentityPosition);
    std::copy(std::begin(stamp), std::end(stamp), out.begin() + DefinitionsIdentityPosition);
    return defs;
}

Definitions WriteDefinitions(const IndexLayout& layout, const PackedTexts& texts) {
    try {
        return WriteDefinitions(layout, texts, RecordSharing::WithinBucket);
    } catch (const InputError&) {
        return WriteDefinitions(layout, texts, RecordSharing::AcrossBuckets);
    }
}

}  // namespace lexivane::tools
