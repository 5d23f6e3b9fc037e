// What the dictionaries other than the direct one say of each English
// headword's translations. Each derived source is a path from an English
// word to target words: a target-to-English dictionary read backwards, a
// pivot language (English to the pivot, then the pivot to the target, or
// the target to the pivot read backwards), an Apertium lexicon. A right
// translation is usually reached by several paths; one path alone is often
// another sense of a pivot word ("construction": "Auslegung": "exegese").
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "ImportResult.h"

namespace lexivane::import {

// The most sources one import can weigh: the derived ones, numbered in
// order of trust, and the direct dictionary, the last.
constexpr size_t MostPaths = 32;
constexpr size_t DirectPath = MostPaths - 1;

// One target word that some paths reach from an English headword.
struct Attestation {
    Item item;           // as the most trusted path that reaches it writes it
    uint32_t paths = 0;  // bit p: the derived source p reaches it
    // The share of the senses of its own entry into English that give the
    // headword: 1 where that is all it means.
    double backShare = 0;

    size_t PathCount() const;
    // The most trusted path that reaches it.
    size_t FirstPath() const;
};

class TranslationEvidence {
  public:
    // Notes that path `path` (< MostPaths) leads from `english` (a listed
    // headword) to `target`.
    void Add(const std::u32string& english, const Item& target, size_t path, double backShare = 0);

    // What is known of `targetText` as a translation of `english`; null
    // when no path reaches it.
    const Attestation* Find(const std::u32string& english, const std::u32string& targetText) const;

    // Every target word some path reaches from `english`, in the order
    // first reached; null for none.
    const std::vector<Attestation>* Targets(const std::u32string& english) const;

    // The English headwords some path leads from, in no order.
    std::vector<std::u32string> Headwords() const;

  private:
    struct HeadwordTargets {
        std::vector<Attestation> list;
        std::unordered_map<std::u32string, size_t> byKey;  // TargetKey -> list index
    };
    std::unordered_map<std::u32string, HeadwordTargets> Entries;
};

// The part of speech of an alternative of `sense`: its own, from its label,
// or the sense's, from the sense's head or the label of another of its
// alternatives.
std::optional<WordClass> ItemWordClass(const Item& item, const Sense& sense);

// A target-to-English dictionary read backwards: each target headword is
// reached from every English word its senses give, with the share of its
// senses that give each.
// "to go" is "go", "expect sth." "expect".
void AddInverted(TranslationEvidence& evidence, const std::vector<Headword>& toEnglish,
                 size_t path);

// The target words each pivot word leads to (TargetKey of the pivot word
// -> target alternatives).
using PivotTargets = std::unordered_map<std::u32string, std::vector<Item>>;

// A pivot-to-target dictionary: the alternatives of each pivot word's main
// sense (its first: a pivot word of several senses leads to the others
// only through a second path).
PivotTargets ForwardPivot(const std::vector<Headword>& pivotToTarget);
// A target-to-pivot dictionary read backwards: each target headword for
// the pivot words of its first sense.
PivotTargets ReversedPivot(const std::vector<Headword>& targetToPivot);
// An Apertium pivot-to-target lexicon: every alternative, with its part of
// speech.
PivotTargets LexiconPivot(const std::vector<Headword>& pivotToTarget);

// Each English headword of `englishToPivot` reaches, through the words of
// its senses, the target words `targets` gives them, where the part of
// speech survives: a target word of another part of speech than the
// English sense it came through is not reached ("softly": "weich" adv.;
// "weich": "molle" adj.).
void AddThroughPivot(TranslationEvidence& evidence, const std::vector<Headword>& englishToPivot,
                     const PivotTargets& targets, size_t path);

// An English-to-target lexicon: every alternative is reached.
void AddDirect(TranslationEvidence& evidence, const std::vector<Headword>& englishToTarget,
               size_t path);

}  // namespace lexivane::import
