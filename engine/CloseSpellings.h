// The keys within a small edit distance of a typed key: insertions,
// deletions, substitutions and a swap of two neighbouring letters each
// count 1 (the optimal string alignment distance). Words of up to
// ShortWordLength letters allow distance 1, longer ones 2: at distance 2 a
// short word is near too many others for the nearness to mean anything.
//
// The sorted keys are walked as a trie: the distance table of a key shares
// its rows with the key before it as far as their common prefix, and once
// no row of a prefix can lead back within the allowed distance, every key
// with that prefix is skipped with one search.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "SuggestionKeys.h"

namespace lexivane {

inline constexpr size_t ShortWordLength = 4;

struct CloseKey {
    KeyCursor cursor;
    uint8_t distance = 0;
    uint16_t frequency = 0;
};

// The largest distance allowed for a typed key of that length.
size_t AllowedDistance(size_t typedLength);

// The keys at distance 1 up to AllowedDistance from `typed`, nearest first,
// then commonest first, then in key order; at most `limit` of them.
std::vector<CloseKey> FindCloseSpellings(const SuggestionKeys& keys, std::string_view typed,
                                         size_t limit);

}  // namespace lexivane
