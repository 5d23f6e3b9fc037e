// The dictd index (.index): one line per headword key,
//   key TAB offset TAB length
// where offset and length locate the entry in the uncompressed .dict and
// are written in dictd's base64 digits (A-Z a-z 0-9 + /, most significant
// first). Keys are folded (lower case, most punctuation removed), so the
// importer takes the real headword from the entry and uses the keys only to
// tell which forms of an entry's head line are headwords.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexivane::import {

struct DictdIndexLine {
    std::string key;  // UTF-8, as stored
    uint64_t offset = 0;
    uint64_t length = 0;
    size_t line = 0;  // 1-based, for messages
};

// The number written in dictd base64 digits; nothing for an empty or
// invalid string or one too large for 64 bits.
std::optional<uint64_t> DecodeDictdNumber(std::string_view digits);

// Parses a whole index file's text. `fileName` names it in messages; a
// malformed line throws ImportError "file:line: what".
std::vector<DictdIndexLine> ParseDictdIndex(std::string_view text, const std::string& fileName);

// True for the keys of dictd's own records ("00-database-info" and the
// like), which are no dictionary entries.
bool IsDictdMetaKey(std::string_view key);

}  // namespace lexivane::import
