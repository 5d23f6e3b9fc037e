// Builds tiny index images and definitions files in memory for the engine
// tests: headwords with their translations or hand-made entry records and
// entry table values, laid out and scrambled as the engine reads them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lexivane::testdata {

using Bytes = std::vector<uint8_t>;

// The bit-15 word with the given low and high parts.
constexpr uint16_t PairWord(uint8_t low, uint8_t high = 0) {
    return static_cast<uint16_t>(0x8000 | (high << 8) | low);
}

// A packed text made of the given Target and words, unscrambled.
Bytes PackedBytes(uint8_t target, const std::vector<uint16_t>& words);

// A packed text of a Latin-1 text of printable characters: one bit-15 word
// per character, ", " and "; " each as their one code.
Bytes PackText(std::u16string_view text);

// An entry record: the 7-byte head, the check of the translation as its
// first text (RecordCheck.h), then the translation.
Bytes EntryRecord(std::u16string_view translation);
Bytes EntryRecordWithText(const Bytes& packedTranslation);
// An entry record whose translation overflows: Target 255 and a comma
// that would raise it to 256.
Bytes OverflowingRecord();

// Scrambles (or unscrambles) a whole stream that starts at position 0.
Bytes Scrambled(Bytes plain);

void WriteFile(const std::filesystem::path& path, const Bytes& bytes);

// Overwrites the uint32 at a stream position of a scrambled stream, as a
// damaged file would hold it.
void PatchUInt32(Bytes& scrambled, size_t position, uint32_t value);

class TestDictionary {
  public:
    // A headword whose entry record holds the translation.
    void Add(std::u16string_view headword, std::u16string_view translation);
    // A headword with a hand-made entry record.
    void AddRecord(std::u16string_view headword, const Bytes& record);
    // A headword whose entry table holds `value` as it stands (a redirect,
    // or an offset chosen by the test).
    void AddValue(std::u16string_view headword, uint32_t value);
    // Entry records start at this stream position (zeros before it).
    void PlaceRecordsAt(uint32_t position) { RecordsAt = position; }

    Bytes IndexImage() const;   // scrambled
    Bytes Definitions() const;  // scrambled

    // Stored offset of the first record placed, for tests that aim at it.
    uint32_t FirstRecordOffset() const;

  private:
    struct Headword {
        std::u16string text;
        bool isRecord = false;
        size_t record = 0;   // index into Records when isRecord
        uint32_t value = 0;  // the table value otherwise
    };
    // Bucket -> length -> headwords in the order added.
    using Buckets = std::map<uint32_t, std::map<size_t, std::vector<Headword>>>;

    void AddHeadword(Headword headword);
    uint32_t RecordsStart() const;

    Buckets ByBucket;
    std::vector<Bytes> Records;
    uint32_t RecordsAt = 0;
};

}  // namespace lexivane::testdata
