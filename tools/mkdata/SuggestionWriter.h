// Writes the two suggestion files (engine/SuggestionFormat.h): a
// language's keys file from its word list and the index layout, and the
// base forms file from WordNet's exception lists.
//
// Choices the format leaves to the producer:
//  - a headword whose letters fold to nothing ("911") or to more than
//    MaxKeyLength letters has no key and is never suggested;
//  - a headword's frequency is the tag count of the WordNet lemma it spells
//    in lower case, capped at MaxFrequency; a key's is its commonest
//    headword's;
//  - a key with more than MaxHeadwordsPerKey headwords keeps the commonest
//    of them (then the first in byte order).
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "IndexLayout.h"
#include "WordList.h"

namespace lexivane::tools {

// Keys for the entries of `list` whose translation is not empty, tied to
// the definitions file of that size and identity.
std::vector<uint8_t> WriteSuggestionKeys(const IndexLayout& layout, const WordList& list,
                                         const std::unordered_map<std::string, uint32_t>& counts,
                                         uint64_t definitionsSize, uint64_t definitionsIdentity);

std::vector<uint8_t> WriteBaseForms(
    const std::vector<std::pair<std::string, std::string>>& exceptions);

}  // namespace lexivane::tools
