// What the suggestions take from WordNet 3.0 (the wordnet-base package):
// the inflections no regular rule explains, and how common each lemma is.
//
// POS.exc (noun, verb, adj, adv), one inflected form a line with its base
// forms, lower case, the parts of a phrase joined with "_":
//   inflected base [base ...]
// cntlist.rev, one sense a line with the times it was tagged in WordNet's
// semantic concordances:
//   lemma%sense_key_rest sense_number tag_count
// Both are parsed here and nowhere else; lines that do not fit are skipped,
// as WordNet's own tools do.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace lexivane::tools {

struct WordNetMorphology {
    // (inflected form, base form) as the lists write them, "_" made " ".
    std::vector<std::pair<std::string, std::string>> exceptions;
    // Tag counts of all senses of a lemma, added up; "_" made " ".
    std::unordered_map<std::string, uint32_t> lemmaCounts;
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
