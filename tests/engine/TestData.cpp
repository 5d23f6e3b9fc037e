// The test data builder: lays out both streams by the engine's format and
// scrambles them with the same function the engine unscrambles with.
#include "TestData.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "BucketHash.h"
#include "Cp1252.h"
#include "Format.h"
#include "RecordCheck.h"
#include "Scramble.h"

namespace lexivane::testdata {
namespace {

// Grows the bytes with zeros when needed, so passing the current size as the place appends.
void PutUInt16(Bytes& out, size_t at, uint16_t value) {
    if (out.size() < at + 2) out.resize(at + 2);
    out[at] = value & 0xFF;
    out[at + 1] = value >> 8;
}

void PutUInt32(Bytes& out, size_t at, uint32_t value) {
    if (out.size() < at + 4) out.resize(at + 4);
    for (int i = 0; i < 4; ++i) out[at + i] = (value >> (8 * i)) & 0xFF;
}

void Append(Bytes& out, const Bytes& bytes) { out.insert(out.end(), bytes.begin(), bytes.end()); }

constexpr uint32_t IndexDirectoryEnd = DirectoryPosition + 4 * BucketCount;
constexpr uint32_t DefsDirectoryEnd = DirectoryPosition + 4 * (BucketCount + 1);

}  // namespace

Bytes PackedBytes(uint8_t target, const std::vector<uint16_t>& words) {
    Bytes out{target};
    for (uint16_t word : words) PutUInt16(out, out.size(), word);
    return out;
}

// Each word carries one letter. A comma or semicolon code decodes with a space after it and raises
// the target by one, so that space is skipped and not counted: "a, b" becomes three words with
// target 3 and decodes to four characters.
Bytes PackText(std::u16string_view text) {
    std::vector<uint16_t> words;
    size_t target = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        // Low parts under 32 decode as fragments, PairWord(1) giving "ion", so such characters
        // cannot be packed as letters.
        if (c < 0x20 || c > 0xFF) throw std::invalid_argument("PackText: not printable Latin-1");
        words.push_back(PairWord(static_cast<uint8_t>(c)));
        ++target;
        if ((c == u',' || c == u';') && i + 1 < text.size() && text[i + 1] == u' ') ++i;
    }
    if (target > MaxTextLength) throw std::invalid_argument("PackText: text too long");
    return PackedBytes(static_cast<uint8_t>(target), words);
}

// The check covers the packed translation before scrambling, its target byte included but not the
// head, and is stored ahead of it as a text of one word.
Bytes EntryRecordWithText(const Bytes& packedTranslation) {
    Bytes record{'h', 'e', 'a', 'd', 0xFF, 0x00, 0x7F};
    RecordCheck check;
    check.Add(packedTranslation);
    Append(record, PackedBytes(RecordCheckTarget, {check.Value()}));
    Append(record, packedTranslation);
    return record;
}

// The 127 pairs give 254 letters, one short of the target, so decoding goes on to the comma, which
// would raise the target from 255 to 256.
Bytes OverflowingRecord() {
    std::vector<uint16_t> words(127, PairWord('a', 'b'));
    words.push_back(PairWord(44));
    return EntryRecordWithText(PackedBytes(255, words));
}

Bytes EntryRecord(std::u16string_view translation) {
    return EntryRecordWithText(PackText(translation));
}

// The key follows the position, so the bytes must be a whole image starting at position 0.
Bytes Scrambled(Bytes plain) {
    Scramble(plain.data(), plain.size(), 0);
    return plain;
}

void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Scrambles the new value with the key for its own place, so the rest of the image need not be
// unscrambled. All four bytes must lie inside the image, as the copy does not grow it.
void PatchUInt32(Bytes& scrambled, size_t position, uint32_t value) {
    Bytes plain(4);
    PutUInt32(plain, 0, value);
    Scramble(plain.data(), plain.size(), static_cast<uint32_t>(position));
    std::copy(plain.begin(), plain.end(),
              scrambled.begin() + static_cast<std::ptrdiff_t>(position));
}

void TestDictionary::Add(std::u16string_view headword, std::u16string_view translation) {
    AddRecord(headword, EntryRecord(translation));
}

// Equal records are stored once, so headwords with the same translation share one record and its
// offset.
void TestDictionary::AddRecord(std::u16string_view headword, const Bytes& record) {
    size_t index = 0;
    while (index < Records.size() && Records[index] != record) ++index;
    if (index == Records.size()) Records.push_back(record);
    AddHeadword({std::u16string(headword), true, index, 0});
}

void TestDictionary::AddValue(std::u16string_view headword, uint32_t value) {
    AddHeadword({std::u16string(headword), false, 0, value});
}

// Both images walk this grouping in the same order, by bucket, then length, then order of adding,
// which keeps a headword's place in the index matched to its value's place in the definitions.
void TestDictionary::AddHeadword(Headword headword) {
    const uint32_t hash = BucketHash(headword.text);
    ByBucket[hash][headword.text.size()].push_back(std::move(headword));
}

Bytes TestDictionary::IndexImage() const {
    Bytes out(IndexDirectoryEnd, 0);
    for (const auto& [hash, groups] : ByBucket) {
        PutUInt32(out, DirectoryPosition + 4 * hash,
                  static_cast<uint32_t>(out.size()) + OffsetBias);
        const size_t minLen = groups.begin()->first;
        const size_t maxLen = groups.rbegin()->first;
        out.push_back(static_cast<uint8_t>(minLen));
        out.push_back(static_cast<uint8_t>(maxLen));
        // Lengths missing between the two ends still get a count of 0: headwords of 3 and 5
        // letters give counts for 3, 4 and 5.
        for (size_t length = minLen; length <= maxLen; ++length) {
            const auto group = groups.find(length);
            const size_t count = group == groups.end() ? 0 : group->second.size();
            PutUInt16(out, out.size(), static_cast<uint16_t>(count));
        }
        for (const auto& [length, headwords] : groups) {
            for (const Headword& headword : headwords) {
                // Headwords no longer than the prefix add no bytes here, though they are counted
                // above.
                if (length <= BucketPrefixLength) continue;
                const std::string suffix = Utf16ToCp1252(headword.text.substr(BucketPrefixLength));
                out.insert(out.end(), suffix.begin(), suffix.end());
            }
        }
    }
    return Scrambled(std::move(out));
}

// Each headword takes four bytes of table, whether it has a record or a plain value.
uint32_t TestDictionary::RecordsStart() const {
    size_t tables = 0;
    for (const auto& [hash, groups] : ByBucket) {
        for (const auto& [length, headwords] : groups) tables += 4 * headwords.size();
    }
    return std::max<uint32_t>(DefsDirectoryEnd + static_cast<uint32_t>(tables), RecordsAt);
}

uint32_t TestDictionary::FirstRecordOffset() const { return RecordsStart() + OffsetBias; }

Bytes TestDictionary::Definitions() const {
    Bytes out(DefsDirectoryEnd, 0);
    std::vector<uint32_t> recordOffsets;
    // The tables come before the records they point to, so the offsets are worked out first from
    // the record sizes.
    uint32_t recordAt = RecordsStart();
    for (const Bytes& record : Records) {
        recordOffsets.push_back(recordAt + OffsetBias);
        recordAt += static_cast<uint32_t>(record.size());
    }

    auto bucket = ByBucket.begin();
    // Runs one past the last bucket to write a closing offset. An empty bucket gets the same
    // offset as the next, so the difference between neighbours is a table's size.
    for (uint32_t hash = 0; hash <= BucketCount; ++hash) {
        PutUInt32(out, DirectoryPosition + 4 * hash,
                  static_cast<uint32_t>(out.size()) + OffsetBias);
        if (bucket == ByBucket.end() || bucket->first != hash) continue;
        for (const auto& [length, headwords] : bucket->second) {
            for (const Headword& headword : headwords) {
                const uint32_t value =
                    headword.isRecord ? recordOffsets[headword.record] : headword.value;
                PutUInt32(out, out.size(), value);
            }
        }
        ++bucket;
    }
    // Fills the gap when the tables end before RecordsAt; otherwise the records would lie before
    // the offsets already written.
    out.resize(RecordsStart(), 0);
    for (const Bytes& record : Records) Append(out, record);
    return Scrambled(std::move(out));
}

}  // namespace lexivane::testdata
