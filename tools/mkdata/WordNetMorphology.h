// What the suggestions take from WordNet 3.0 (the wordnet-base package):
// the inflections no regular rule explains, and how common each lemma is.
//
// POS.exc (noun, verb, adj, adv), one inflected form a line with its base
// forms, lower case, the parts of a phrase joined with "_":
//   inflected base [base ...]
// cntlist.rev, one sense a line with the times it was tagged in WordNet's
// semantic concordances:
//   lemma%sense_key_rest sense_number tag_count
// where the sense key's rest begins with the synset type: 1 noun, 2 verb,
// 3 adjective, 4 adverb, 5 satellite adjective.
// Both are parsed here and nowhere else; lines that do not fit are skipped,
// as WordNet's own tools do.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace lexivane::tools {

// Tag counts of a lemma's noun, verb, adjective (satellites included) and
// adverb senses.
using PartOfSpeechCounts = std::array<uint32_t, 4>;

// Where a count line's part of speech goes in PartOfSpeechCounts; none for
// a line without a synset type.
std::optional<size_t> CountLinePartOfSpeech(std::string_view line);

struct WordNetMorphology {
    // (inflected form, base form) as the lists write them, "_" made " ".
    std::vector<std::pair<std::string, std::string>> exceptions;
    // Tag counts of all senses of a lemma, added up; "_" made " ".
    std::unordered_map<std::string, uint32_t> lemmaCounts;
    // The same per part of speech, in the order of PartOfSpeechCounts.
    std::unordered_map<std::string, PartOfSpeechCounts> partOfSpeechCounts;
};

// The pairs of one line of an exception list.
std::vector<std::pair<std::string, std::string>> ParseExceptionLine(std::string_view line);

// The lemma and tag count of one line of cntlist.rev; an empty lemma for a
// line that does not fit.
std::pair<std::string, uint32_t> ParseCountLine(std::string_view line);

// Reads the four exception lists and cntlist.rev from `folder`. Throws
// FileError when one of them cannot be read.
WordNetMorphology ReadWordNetMorphology(const std::string& folder);

}  // namespace lexivane::tools
