// Reading a keys file. Opening checks everything the searches rely on, so
// that they can index the key area without further checks: the sizes in the
// header against the file, the checksum over the rest of it, and the key
// area itself (lengths, letters, strictly increasing order, the block
// table's offsets). The records are checked as they are read.
#include "SuggestionKeys.h"

#include <algorithm>
#include <system_error>

#include "BucketHash.h"
#include "Cp1252.h"
#include "FileStream.h"
#include "Format.h"
#include "LetterFold.h"
#include "ScrambledRead.h"
#include "SuggestionChecksum.h"
#include "SuggestionFormat.h"

namespace lexivane {
namespace {

namespace fs = std::filesystem;

// The checksum is computed over pieces of this size.
constexpr size_t ChecksumPiece = 64 * 1024;

uint32_t UInt32At(const uint8_t* bytes) {
    return uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 |
           uint32_t{bytes[3]} << 24;
}

uint64_t UInt64At(const uint8_t* bytes) {
    return uint64_t{UInt32At(bytes)} | uint64_t{UInt32At(bytes + 4)} << 32;
}

bool ReadExactly(TStream& stream, int64_t position, uint8_t* buffer, size_t count) {
    stream.Seek(position);
    return stream.Read(buffer, count) == count;
}

bool IsKeyLetter(char c) { return c >= 'a' && c <= 'z'; }

uint32_t BlockCountFor(uint32_t keys) { return (keys + KeysPerBlock - 1) / KeysPerBlock; }

}  // namespace

fs::path SuggestionKeys::PathFor(const fs::path& definitionsFile) {
    fs::path keys = definitionsFile;
    keys.replace_extension(fs::path(std::string(KeysExtension)));
    return keys;
}

std::optional<DefinitionsStamp> SuggestionKeys::StampOf(const fs::path& definitionsFile) {
    std::error_code error;
    DefinitionsStamp stamp;
    stamp.size = fs::file_size(definitionsFile, error);
    if (error) return std::nullopt;
    try {
        TReadOnlyFileStream file(definitionsFile);
        uint8_t identity[8] = {};
        file.Seek(DefinitionsIdentityPosition);
        if (!ScrambledRead(file, identity, sizeof identity)) return std::nullopt;
        stamp.identity = UInt64At(identity);
        return stamp;
    } catch (const std::exception&) {  // cannot be opened
        return std::nullopt;
    }
}

std::optional<SuggestionKeys> SuggestionKeys::Open(const fs::path& path,
                                                   const DefinitionsStamp& definitions) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    SuggestionKeys keys;
    try {
        keys.File = std::make_unique<TReadOnlyFileStream>(path);
        keys.File->MayHaveChanged();  // the state that is read now
        if (!keys.Load(definitions)) return std::nullopt;
    } catch (const std::exception&) {  // cannot be opened, or no memory for it
        return std::nullopt;
    }
    return keys;
}

bool SuggestionKeys::Load(const DefinitionsStamp& definitions) {
    uint8_t header[KeysHeaderSize];
    if (!ReadExactly(*File, 0, header, sizeof header)) return false;
    if (std::string_view(reinterpret_cast<const char*>(header), KeysSignature.size()) !=
        KeysSignature) {
        return false;
    }
    Count = UInt32At(header + 8);
    const uint32_t keyAreaSize = UInt32At(header + 12);
    RecordAreaSize = UInt32At(header + 16);
    if (Count == 0 || UInt32At(header + 20) != static_cast<uint32_t>(definitions.size) ||
        UInt64At(header + 24) != definitions.identity) {
        return false;
    }

    // The sizes must add up to the file's before anything is allocated.
    const uint64_t tableSize = uint64_t{BlockCountFor(Count)} * BlockEntrySize;
    const uint64_t bodySize = tableSize + keyAreaSize + RecordAreaSize;
    uint8_t probe = 0;
    if (!ReadExactly(*File, static_cast<int64_t>(KeysHeaderSize + bodySize - 1), &probe, 1) ||
        File->Read(&probe, 1) != 0) {
        return false;
    }

    std::vector<uint8_t> table(tableSize);
    KeyArea.resize(keyAreaSize);
    SuggestionChecksum checksum;
    if (!ReadExactly(*File, KeysHeaderSize, table.data(), table.size())) return false;
    checksum.Add(table);
    // The table's size is a multiple of 8; the key area's need not be, so
    // its last few bytes are checked together with the record area's first.
    if (File->Read(reinterpret_cast<uint8_t*>(KeyArea.data()), KeyArea.size()) != KeyArea.size()) {
        return false;
    }
    const auto* keyBytes = reinterpret_cast<const uint8_t*>(KeyArea.data());
    const size_t whole = KeyArea.size() - KeyArea.size() % 8;
    checksum.Add({keyBytes, whole});
    std::vector<uint8_t> carry(keyBytes + whole, keyBytes + KeyArea.size());
    RecordAreaStart = KeysHeaderSize + tableSize + keyAreaSize;
    for (uint64_t left = RecordAreaSize; left > 0;) {
        const size_t count = static_cast<size_t>(std::min<uint64_t>(left, ChecksumPiece));
        const size_t kept = carry.size();
        carry.resize(kept + count);
        if (File->Read(carry.data() + kept, count) != count) return false;
        left -= count;
        const size_t ready = carry.size() - carry.size() % 8;
        checksum.Add({carry.data(), ready});
        carry.erase(carry.begin(), carry.begin() + static_cast<ptrdiff_t>(ready));
    }
    checksum.Add(carry);
    if (checksum.Value() != UInt64At(header + 32)) return false;

    Blocks.resize(BlockCountFor(Count));
    for (size_t b = 0; b < Blocks.size(); ++b) {
        Blocks[b] = {UInt32At(&table[b * BlockEntrySize]),
                     UInt32At(&table[b * BlockEntrySize + 4])};
    }
    return CheckKeyArea();
}

bool SuggestionKeys::CheckKeyArea() const {
    size_t offset = 0;
    std::string_view previous;
    for (uint32_t index = 0; index < Count; ++index) {
        if (index % KeysPerBlock == 0) {
            const Block& block = Blocks[index / KeysPerBlock];
            if (block.keyOffset != offset || block.recordOffset >= RecordAreaSize) return false;
            if (index > 0 && block.recordOffset <= Blocks[index / KeysPerBlock - 1].recordOffset) {
                return false;
            }
        }
        if (KeyArea.size() - offset < KeyHeadSize) return false;
        const size_t length = static_cast<uint8_t>(KeyArea[offset]);
        if (length == 0 || KeyArea.size() - offset - KeyHeadSize < length) return false;
        const std::string_view key(KeyArea.data() + offset + KeyHeadSize, length);
        if (!std::all_of(key.begin(), key.end(), IsKeyLetter) || key <= previous) return false;
        previous = key;
        offset += KeyHeadSize + length;
    }
    return offset == KeyArea.size();
}

std::string_view SuggestionKeys::KeyAt(size_t offset) const {
    return {KeyArea.data() + offset + KeyHeadSize, static_cast<uint8_t>(KeyArea[offset])};
}

KeyCursor SuggestionKeys::Next(const KeyCursor& cursor) const {
    return {cursor.index + 1,
            cursor.offset + KeyHeadSize + static_cast<uint8_t>(KeyArea[cursor.offset])};
}

std::string_view SuggestionKeys::Key(const KeyCursor& cursor) const { return KeyAt(cursor.offset); }

uint16_t SuggestionKeys::Frequency(const KeyCursor& cursor) const {
    return static_cast<uint16_t>(static_cast<uint8_t>(KeyArea[cursor.offset + 1]) |
                                 static_cast<uint8_t>(KeyArea[cursor.offset + 2]) << 8);
}

KeyCursor SuggestionKeys::LowerBound(std::string_view key) const {
    // The last block whose first key is below `key`; the answer lies in it
    // or is the first key of the block after it.
    const auto after = std::partition_point(Blocks.begin(), Blocks.end(), [&](const Block& block) {
        return KeyAt(block.keyOffset) < key;
    });
    if (after == Blocks.begin()) return First();
    const size_t block = static_cast<size_t>(after - Blocks.begin()) - 1;
    KeyCursor cursor = BlockStart(block);
    while (!AtEnd(cursor) && Key(cursor) < key) cursor = Next(cursor);
    return cursor;
}

KeyCursor SuggestionKeys::BlockStart(size_t block) const {
    return {static_cast<uint32_t>(block * KeysPerBlock), Blocks[block].keyOffset};
}

KeyCursor SuggestionKeys::SkipPrefix(const KeyCursor& from, std::string_view prefix) const {
    // Byte by byte: the prefixes are a few letters, too short for memcmp.
    auto within = [&](const KeyCursor& cursor) {
        const std::string_view key = Key(cursor);
        if (key.size() < prefix.size()) return false;
        for (size_t i = prefix.size(); i > 0; --i) {
            if (key[i - 1] != prefix[i - 1]) return false;
        }
        return true;
    };
    // The rest of the block, one by one.
    const size_t block = from.index / KeysPerBlock;
    KeyCursor cursor = Next(from);
    for (; !AtEnd(cursor) && cursor.index / KeysPerBlock == block; cursor = Next(cursor)) {
        if (!within(cursor)) return cursor;
    }
    if (AtEnd(cursor)) return cursor;
    // The last block whose first key still begins with the prefix: the
    // blocks after `block` are searched by doubling steps, then halving.
    auto headWithin = [&](size_t b) { return within(BlockStart(b)); };
    size_t inside = block;  // the first key of blocks up to here is within
    size_t step = 1;
    while (inside + step < Blocks.size() && headWithin(inside + step)) {
        inside += step;
        step *= 2;
    }
    size_t outside = std::min(inside + step, Blocks.size());  // not within, or the end
    while (outside - inside > 1) {
        const size_t middle = inside + (outside - inside) / 2;
        (headWithin(middle) ? inside : outside) = middle;
    }
    cursor = inside == block ? cursor : BlockStart(inside);
    while (!AtEnd(cursor) && within(cursor)) cursor = Next(cursor);
    return cursor;
}

std::optional<KeyCursor> SuggestionKeys::Find(std::string_view key) const {
    const KeyCursor cursor = LowerBound(key);
    if (AtEnd(cursor) || Key(cursor) != key) return std::nullopt;
    return cursor;
}

std::vector<KeyHeadword> SuggestionKeys::Headwords(const KeyCursor& cursor) {
    const size_t block = cursor.index / KeysPerBlock;
    const uint32_t begin = Blocks[block].recordOffset;
    const uint32_t end =
        block + 1 < Blocks.size() ? Blocks[block + 1].recordOffset : RecordAreaSize;
    std::vector<uint8_t> groups(end - begin);
    File->Seek(static_cast<int64_t>(RecordAreaStart + begin));
    groups.resize(File->Read(groups.data(), groups.size()));

    // Walks past the groups of the block's keys before this one.
    size_t at = 0;
    std::vector<KeyHeadword> found;
    const std::string_view key = Key(cursor);
    for (uint32_t index = static_cast<uint32_t>(block * KeysPerBlock);
         index <= cursor.index && at < groups.size(); ++index) {
        const size_t count = groups[at++];
        for (size_t k = 0; k < count && groups.size() - at >= HeadwordRecordHeadSize; ++k) {
            const uint8_t* record = &groups[at];
            const size_t length = record[6];
            at += HeadwordRecordHeadSize;
            if (groups.size() - at < length) break;
            if (index == cursor.index) {
                KeyHeadword headword{
                    Cp1252ToUtf16({reinterpret_cast<const char*>(&groups[at]), length}),
                    static_cast<uint32_t>(record[0] | record[1] << 8), UInt32At(record + 2)};
                if (FoldedLetters(headword.headword) == key &&
                    BucketHash(headword.headword) == headword.bucket) {
                    found.push_back(std::move(headword));
                }
            }
            at += length;
        }
    }
    return found;
}

bool SuggestionKeys::MayHaveChanged() { return File->MayHaveChanged(); }

}  // namespace lexivane
