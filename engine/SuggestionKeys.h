// SuggestionKeys: one language's keys file (SuggestionFormat.h), the sorted
// letters-only keys of its headwords that have a translation. The block
// table and the key area are read into memory, checked whole, and searched
// in place; the records that name each key's headwords stay on disk and are
// read when a key is chosen, a block at a time.
//
// A file that is missing, damaged, or compiled with another definitions
// file opens as nothing (Open gives no value): no suggestions, nothing else.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Stream.h"

namespace lexivane {

// What ties a keys file to its definitions file: the size and the identity
// (Format.h) of the definitions file it was compiled with.
struct DefinitionsStamp {
    uint64_t size = 0;
    uint64_t identity = 0;
};

// A headword of a key and where its translation lies.
struct KeyHeadword {
    std::u16string headword;
    uint32_t bucket = 0;
    uint32_t entry = 0;
};

// A place in the sorted keys: the key's number and where it lies in the key
// area. Past the last key, index is KeyCount().
struct KeyCursor {
    uint32_t index = 0;
    size_t offset = 0;
};

class SuggestionKeys {
  public:
    // The keys file that belongs with the definitions file: the same name
    // with its extension, in the same folder.
    static std::filesystem::path PathFor(const std::filesystem::path& definitionsFile);
    // The stamp of the definitions file as it is now; nothing when it
    // cannot be read.
    static std::optional<DefinitionsStamp> StampOf(const std::filesystem::path& definitionsFile);

    // Nothing when the file is missing, cannot be read, is damaged, or was
    // compiled with another definitions file than the one of `definitions`.
    static std::optional<SuggestionKeys> Open(const std::filesystem::path& path,
                                              const DefinitionsStamp& definitions);

    uint32_t KeyCount() const { return Count; }

    KeyCursor First() const { return {0, 0}; }
    bool AtEnd(const KeyCursor& cursor) const { return cursor.index >= Count; }
    KeyCursor Next(const KeyCursor& cursor) const;
    std::string_view Key(const KeyCursor& cursor) const;
    uint16_t Frequency(const KeyCursor& cursor) const;

    // The first key not below `key` in byte order.
    KeyCursor LowerBound(std::string_view key) const;
    // The first key after `from` that does not begin with `prefix`, which
    // `from`'s key does: the keys between are skipped without a look. Most
    // such runs are short, so it looks a few keys ahead, then gallops over
    // the blocks.
    KeyCursor SkipPrefix(const KeyCursor& from, std::string_view prefix) const;
    // The key equal to `key`, when there is one.
    std::optional<KeyCursor> Find(std::string_view key) const;

    // The headwords of a key, commonest first, as the file holds them now.
    // A record that does not fold to its key or hash to its bucket is left
    // out; a short or failed read gives what it could.
    std::vector<KeyHeadword> Headwords(const KeyCursor& cursor);

    // Whether the file may have changed since it was opened (or last asked).
    bool MayHaveChanged();

  private:
    struct Block {
        uint32_t keyOffset = 0;
        uint32_t recordOffset = 0;
    };

    SuggestionKeys() = default;
    bool Load(const DefinitionsStamp& definitions);
    bool CheckKeyArea() const;
    std::string_view KeyAt(size_t offset) const;
    KeyCursor BlockStart(size_t block) const;

    std::unique_ptr<TStream> File;
    uint32_t Count = 0;
    std::vector<Block> Blocks;
    std::string KeyArea;
    uint64_t RecordAreaStart = 0;
    uint32_t RecordAreaSize = 0;
};

}  // namespace lexivane
