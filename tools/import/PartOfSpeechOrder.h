// Which part of speech of an English headword comes first: the one WordNet's
// semantic concordances tagged most often ("mother" is far more often a
// noun than a verb, "set" more often a verb than a noun). FreeDict lists a
// headword's entries in the alphabetical order of their translations, so
// without it "mother" would begin with "bemuttern".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "GrammarLabels.h"
#include "Sense.h"
#include "mkdata/WordNetMorphology.h"

namespace lexivane::import {

// The part of speech of some senses, from their labels: the first that one
// of their translations or the head line gives.
std::optional<WordClass> SensesWordClass(const std::vector<Sense>& senses);

class PartOfSpeechOrder {
  public:
    // How far apart two places of parts of speech put ranks (Sense::rank):
    // more than any two entries of one part of speech stand apart.
    static constexpr int PlaceSpread = 1000;

    PartOfSpeechOrder() = default;  // knows no headword: every place is 0
    // Lemma (lower case, words spaced) -> its tag counts (WordNetMorphology.h).
    explicit PartOfSpeechOrder(std::unordered_map<std::string, tools::PartOfSpeechCounts> counts);

    // What a sense of `headword` of the class `wordClass` adds to its rank:
    // PlaceSpread for each part of speech tagged more often. A sense of no
    // known class comes after each part of speech the headword was tagged
    // as: in FreeDict those are mostly inflected forms ("run": "gelaufen").
    // 0 when the headword's counts are unknown.
    int RankOffset(std::u32string_view headword, std::optional<WordClass> wordClass) const;

    // The part of speech `headword` was tagged as most; none when unknown.
    std::optional<WordClass> MainClass(std::u32string_view headword) const;

  private:
    // The counts of `headword`; null when unknown.
    const tools::PartOfSpeechCounts* CountsOf(std::u32string_view headword) const;

    std::unordered_map<std::string, tools::PartOfSpeechCounts> Counts;
};

}  // namespace lexivane::import
