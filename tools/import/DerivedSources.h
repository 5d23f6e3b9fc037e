// Translations derived from dictionaries that do not go from English to the
// target language, for the English headwords the direct dictionary leaves
// without text. In order of trust:
//  - inverted: a target-to-English dictionary read backwards ("huis:
//    house, family" gives "house: huis");
//  - pivot: the English-to-pivot dictionary, then pivot-to-target ("bank:
//    Bank" and "Bank: banc, banque" give "bank: banque").
// A wrong translation is worse than none, so both keep to main senses, and
// each measures how often it agrees with the direct dictionary where both
// have a text: the importer's report shows it.
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ImportResult.h"

namespace lexivane::import {

// English headword -> target-language alternatives, main first.
using DerivedTexts = std::unordered_map<std::u32string, std::vector<Item>>;

// Whether one of `items` is `text`, case aside.
bool HoldsText(const std::vector<Item>& items, const std::u32string& text);

// Inverts a target-to-English dictionary whose headwords' senses come main
// sense first. A target word is taken for an English word that stands in
// its first sense; when no target word has it there, the one that has it
// earliest. The English "to " of verbs is left out, and the English word
// is written as a headword is (ListedForm). At most `most` words.
DerivedTexts InvertDictionary(const std::vector<Headword>& toEnglish, size_t most = 4);

// Translates each English headword through the pivot language: the
// alternatives of its main sense (the first sense that reaches any, of
// its first three), each looked up in the pivot-to-target dictionary,
// give the main sense of that entry. Words that two paths agree on win:
// those that two pivot words both give, or that `confirming` (an
// inverted dictionary, may be empty) gives as well. Without any such, and
// unless `twoPathsOnly`, the translations of the main pivot word (the first
// of the main sense) when the pivot dictionary gives it a single sense: a
// pivot word of several senses ("Bank": bench, bank) would too often take
// the wrong one.
DerivedTexts TranslateThroughPivot(const std::vector<Headword>& englishToPivot,
                                   const std::vector<Headword>& pivotToTarget,
                                   const DerivedTexts& confirming, bool twoPathsOnly,
                                   size_t most = 4);

// Every translation the pivot offers for each English headword's main
// sense, unfiltered: the main sense of each of its pivot words. Too loose
// to show, but a witness of which sense is the main one.
DerivedTexts PivotWitnesses(const std::vector<Headword>& englishToPivot,
                            const std::vector<Headword>& pivotToTarget);

// Moves to the front, for each headword of several senses, the first sense
// that shares a word with its witnesses: the direct dictionaries of some
// languages list senses in the alphabetical order of their translations
// ("mother: bemoederen; moeder"), and the sense another path reaches is
// the main one. `witnesses` come in order of trust; the first that reaches
// one of the headword's senses decides (German's "Mutter" is first a nut,
// "moer", which no sense of "mother" has; French's "mère" is "moeder").
// Counts the headwords changed in `promoted`.
void PromoteWitnessedSenses(std::vector<Headword>& headwords,
                            const std::vector<DerivedTexts>& witnesses, Tally& promoted);

// Compares `derived` with the direct `headwords` and gives the headwords
// without senses (and the English headwords the direct source lacks, those
// in `mayAdd` when it is given) one sense of the derived alternatives, labelled with
// `use.label`. Fills in `use` what it measured and did.
void FillFromDerived(std::vector<Headword>& headwords, const DerivedTexts& derived,
                     const std::unordered_set<std::u32string>* mayAdd, DerivedUse& use);

}  // namespace lexivane::import
