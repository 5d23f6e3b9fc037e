// Puts the translation a reader most likely wants first, from all the
// evidence together: within each sense its alternatives in rank order
// (CandidateRank.h), and the senses in the order of their best
// alternatives, so that the first alternative shown is the best-ranked
// candidate. Where the derived sources agree on a word that outranks every
// word of the direct text, it comes first as a sense of its own, labelled
// with its source; headwords the direct dictionary leaves without text get
// the derived candidates that may be shown.
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "CandidateRank.h"
#include "ImportResult.h"
#include "PartOfSpeechOrder.h"
#include "TranslationEvidence.h"

namespace lexivane::import {

// One derived source as the ranking sees it: path p of the evidence.
struct EvidencePath {
    std::string name;      // "inverted fra-eng", for the report
    std::u32string label;  // what ends the texts it gives: "[from French-English]"
    // Whether it may show a candidate no other source leads to; one that
    // is right too seldom alone only adds weight to what others bring.
    bool showsAlone = false;
};

class CandidateRanking {
  public:
    // `evidence` holds the direct dictionary's texts as path DirectPath
    // beside the derived `paths`.
    CandidateRanking(const TranslationEvidence& evidence, std::vector<EvidencePath> paths,
                     const PartOfSpeechOrder& partsOfSpeech);

    // Orders the alternatives and senses of every headword that has senses,
    // a derived sense first where it outranks them all. Counts in `changed`
    // the headwords whose first alternative changed.
    void RankDirectSenses(std::vector<Headword>& headwords, Tally& changed) const;

    // Gives the headwords without senses, and the English words of `mayAdd`
    // that are no headword yet, one sense of the derived candidates that may
    // be shown, at most `most`, best first, labelled with the most trusted
    // source of the first. Fills `uses`, one a path, with what each did.
    void FillGaps(std::vector<Headword>& headwords,
                  const std::unordered_set<std::u32string>& mayAdd, std::vector<DerivedUse>& uses,
                  size_t most = 4) const;

  private:
    using Ranked = std::pair<CandidateRank, const Attestation*>;

    // The facts of `target` as a translation of a headword used mostly as
    // `mainClass`, beyond what its own labels say.
    CandidateFacts FactsOf(const Attestation& target, std::optional<WordClass> mainClass) const;
    // The derived candidates of `english` the direct dictionary does not
    // give that may be shown: two derived sources or more lead to them, or
    // one that shows alone, and they keep the headword's part of speech.
    // Best first.
    std::vector<Ranked> Showable(const std::u32string& english) const;

    const TranslationEvidence& Evidence;
    std::vector<EvidencePath> Paths;
    const PartOfSpeechOrder& PartsOfSpeech;
    // How many English words lead to each target word (TargetKey), alone
    // or in a phrase, through the direct texts or any derived source: the
    // more, the more common.
    std::unordered_map<std::u32string, size_t> Links;
};

}  // namespace lexivane::import
