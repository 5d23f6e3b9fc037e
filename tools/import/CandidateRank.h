// The one comparison of candidate translations: which of an English
// headword's translations a reader meets first. A source's order says
// little (the small dictionaries list a sense's words, and English-German
// its entries, in alphabetical order), so the rank is built from what the
// sources say together.
#pragma once

#include <compare>
#include <cstddef>
#include <optional>

#include "GrammarLabels.h"

namespace lexivane::import {

// What is known of one candidate translation of an English headword.
struct CandidateFacts {
    bool restricted = false;             // a region, register, time or figurative label
    std::optional<WordClass> wordClass;  // the translation's part of speech, where known
    std::optional<WordClass> mainClass;  // the part of speech the headword is used as most
    size_t paths = 0;                    // sources that lead to it, the direct one included
    double backShare = 0;                // the share of its own entry into English that gives it
    size_t links = 0;                    // English words that lead to it, alone or in a phrase
};

// Compared field by field, in the order declared; higher ranks first.
struct CandidateRank {
    // Free of a label that restricts its use: such a sense is a minor one.
    int usable = 0;
    // 2 keeps the headword's most used part of speech, 1 where either is
    // unknown, 0 another part of speech.
    int wordClassFit = 0;
    // Independent witnesses: the sources that lead from the headword to it.
    size_t paths = 0;
    // How many English words lead to it, alone or in a phrase: a stand-in
    // for how common it is.
    size_t links = 0;
    // Of its own entry into English, the share that gives the headword; a
    // word that means little else is meant.
    double backShare = 0;

    friend auto operator<=>(const CandidateRank&, const CandidateRank&) = default;
};

CandidateRank RankCandidate(const CandidateFacts& facts);

// Whether `a` ranks before `b`.
inline bool RanksBefore(const CandidateRank& a, const CandidateRank& b) { return a > b; }

}  // namespace lexivane::import
