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
// Both are parsed here and nowhere else. A count line that does not fit
// (no sense key, no count, a count past 32 bits, a line past
// MaxWordNetLineBytes) is skipped and counted, as WordNet's own tools skip
// it; past MaxSkippedCountShare of the lines, or with no line that fits, the
// file is no count list and is refused. No file is read past
// MaxWordNetFileBytes, some twenty times WordNet's largest.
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

inline constexpr uint64_t MaxWordNetFileBytes = uint64_t{32} << 20;
inline constexpr size_t MaxWordNetLineBytes = 1024;
// A share of the count lines, in percent.
inline constexpr size_t MaxSkippedCountShare = 1;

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
    // Count lines that did not fit, and "file:line" of the first.
    size_t skippedCountLines = 0;
    std::string firstSkippedAt;
};

// The pairs of one line of an exception list.
std::vector<std::pair<std::string, std::string>> ParseExceptionLine(std::string_view line);

// The lemma and tag count of one line of cntlist.rev; an empty lemma for a
// line that does not fit.
std::pair<std::string, uint32_t> ParseCountLine(std::string_view line);

// Reads the four exception lists and cntlist.rev from `folder`. Throws
// FileError when one of them cannot be read or is too large, or when
// cntlist.rev is no count list ("file:line: what" of its first bad line).
WordNetMorphology ReadWordNetMorphology(const std::string& folder);

}  // namespace lexivane::tools
