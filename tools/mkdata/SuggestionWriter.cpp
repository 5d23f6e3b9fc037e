// The writers of the two suggestion files (SuggestionWriter.h): keys and
// base forms laid out as SuggestionFormat.h says, each header sealed with
// the checksum of what follows it.
#include "SuggestionWriter.h"

#include <algorithm>
#include <map>

#include "AsciiCase.h"
#include "ByteWriter.h"
#include "Cp1252.h"
#include "LetterFold.h"
#include "SuggestionChecksum.h"
#include "SuggestionFormat.h"
#include "Utf8.h"

namespace lexivane::tools {
namespace {

// Builds the two suggestion files in memory and returns their bytes. For the keys file, headwords
// are grouped under their folded letters, ranked by frequency, and written into three buffers
// (block table, key area, records) that are joined behind the header once their sizes are known.
// For the base forms file, pairs of inflected form and base are folded, sorted and stripped of
// duplicates before they are written. Both end by sealing the header, which must come last because
// the checksum covers the finished body.
struct KeyedHeadword {
    uint16_t frequency = 0;
    std::string bytes;  // Windows-1252
    EntryAddress address;
};

// Looks the headword up by its lower-case UTF-8 spelling, so the keys of `counts` must be in that
// form too. A headword that is not there gets 0, and the cap is applied before the value is
// narrowed to 16 bits.
uint16_t FrequencyOf(const std::u16string& headword,
                     const std::unordered_map<std::string, uint32_t>& counts) {
    const auto found = counts.find(AsciiLowered(EncodeUtf8(headword)));
    if (found == counts.end()) return 0;
    return static_cast<uint16_t>(std::min<uint32_t>(found->second, MaxFrequency));
}

bool IsKeyable(const std::string& key) { return !key.empty() && key.size() <= MaxKeyLength; }

// Puts the checksum of everything after the header into its last 8 bytes.
void SealHeader(std::vector<uint8_t>& bytes, size_t headerSize) {
    // The sum starts after the header, so header fields are not part of it. The last 8 header
    // bytes must already exist, and the low half is stored first.
    SuggestionChecksum checksum;
    checksum.Add({bytes.data() + headerSize, bytes.size() - headerSize});
    SetUInt32(bytes, headerSize - 8, static_cast<uint32_t>(checksum.Value()));
    SetUInt32(bytes, headerSize - 4, static_cast<uint32_t>(checksum.Value() >> 32));
}

std::vector<uint8_t> Signed(std::string_view signature) {
    return std::vector<uint8_t>(signature.begin(), signature.end());
}

}  // namespace

std::vector<uint8_t> WriteSuggestionKeys(const IndexLayout& layout, const WordList& list,
                                         const std::unordered_map<std::string, uint32_t>& counts,
                                         uint64_t definitionsSize, uint64_t definitionsIdentity) {
    // The map hands out its keys in ascending byte order; key area, records and block table all
    // follow that one order.
    std::map<std::string, std::vector<KeyedHeadword>> keys;
    for (const WordListEntry& entry : list.entries) {
        const std::string key = FoldedLetters(entry.headword);
        const auto address = layout.Find(entry.headword);
        if (entry.translation.empty() || !IsKeyable(key) || !address) continue;
        keys[key].push_back(
            {FrequencyOf(entry.headword, counts), Utf16ToCp1252(entry.headword), *address});
    }

    std::vector<uint8_t> table;
    std::vector<uint8_t> keyArea;
    std::vector<uint8_t> records;
    uint32_t index = 0;
    for (auto& [key, headwords] : keys) {
        // The order is total for distinct spellings, so the output does not depend on the order of
        // the word list. It also puts the commonest headword first, where the cut below keeps it
        // and the key takes its frequency.
        std::sort(
            headwords.begin(), headwords.end(), [](const KeyedHeadword& a, const KeyedHeadword& b) {
                return a.frequency != b.frequency ? a.frequency > b.frequency : a.bytes < b.bytes;
            });
        if (headwords.size() > MaxHeadwordsPerKey) headwords.resize(MaxHeadwordsPerKey);
        // Every KeysPerBlock keys, the table notes where the next key and its records begin. This
        // has to happen before they are appended; the first pair is therefore 0, 0.
        if (index++ % KeysPerBlock == 0) {
            PutUInt32(table, static_cast<uint32_t>(keyArea.size()));
            PutUInt32(table, static_cast<uint32_t>(records.size()));
        }
        PutUInt8(keyArea, static_cast<uint8_t>(key.size()));
        PutUInt16(keyArea, headwords.front().frequency);
        keyArea.insert(keyArea.end(), key.begin(), key.end());
        // A headword takes 2 bytes of bucket, 4 of entry, 1 of length and then its text: a key
        // with a single three-letter headword adds 1 + 7 + 3 = 11 bytes.
        PutUInt8(records, static_cast<uint8_t>(headwords.size()));
        for (const KeyedHeadword& headword : headwords) {
            PutUInt16(records, static_cast<uint16_t>(headword.address.bucket));
            PutUInt32(records, headword.address.entry);
            PutUInt8(records, static_cast<uint8_t>(headword.bytes.size()));
            records.insert(records.end(), headword.bytes.begin(), headword.bytes.end());
        }
    }

    std::vector<uint8_t> bytes = Signed(KeysSignature);
    PutUInt32(bytes, index);
    PutUInt32(bytes, static_cast<uint32_t>(keyArea.size()));
    PutUInt32(bytes, static_cast<uint32_t>(records.size()));
    PutUInt32(bytes, static_cast<uint32_t>(definitionsSize));
    PutUInt32(bytes, static_cast<uint32_t>(definitionsIdentity));
    PutUInt32(bytes, static_cast<uint32_t>(definitionsIdentity >> 32));
    // Brings the header to its full size, including the room for the checksum. It must precede the
    // three areas, since their offsets count from a fixed header end and a later resize would cut
    // them off.
    bytes.resize(KeysHeaderSize);
    PutBytes(bytes, table);
    PutBytes(bytes, keyArea);
    PutBytes(bytes, records);
    SealHeader(bytes, KeysHeaderSize);
    return bytes;
}

std::vector<uint8_t> WriteBaseForms(
    const std::vector<std::pair<std::string, std::string>>& exceptions) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& [form, base] : exceptions) {
        const std::u32string formText = DecodeUtf8Lenient(form);
        const std::u32string baseText = DecodeUtf8Lenient(base);
        std::pair<std::string, std::string> keys{FoldedLetters(ToUtf16(formText)),
                                                 FoldedLetters(ToUtf16(baseText))};
        // A pair whose two sides fold to the same key would only lead a form back to itself, so it
        // is left out.
        if (IsKeyable(keys.first) && IsKeyable(keys.second) && keys.first != keys.second) {
            pairs.push_back(std::move(keys));
        }
    }
    // std::unique removes adjacent equals only, hence the sort first. Duplicates arise when lists
    // repeat a pair or when different spellings fold alike.
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());

    std::vector<uint8_t> bytes = Signed(BaseFormsSignature);
    PutUInt32(bytes, static_cast<uint32_t>(pairs.size()));
    bytes.resize(BaseFormsHeaderSize);
    for (const auto& [form, base] : pairs) {
        PutUInt8(bytes, static_cast<uint8_t>(form.size()));
        bytes.insert(bytes.end(), form.begin(), form.end());
        PutUInt8(bytes, static_cast<uint8_t>(base.size()));
        bytes.insert(bytes.end(), base.begin(), base.end());
    }
    SealHeader(bytes, BaseFormsHeaderSize);
    return bytes;
}

}  // namespace lexivane::tools
