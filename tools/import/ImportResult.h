// What an importer hands on: the headwords of one source with their senses,
// the source headwords that cannot be stored, and a tally of everything it
// changed or left out on the way, for the report.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "Sense.h"

namespace lexivane::import {

struct Headword {
    std::u32string text;  // exactly as it will be stored
    std::vector<Sense> senses;
    bool translatedInSource = false;  // some entry of it has a translation, kept or not
    size_t sourceSenses = 0;          // senses with items in the source, repeats included
    // Ends the text when its senses come from a source derived from other
    // dictionaries ("[via German]"), so that a reader knows to trust it less.
    std::u32string sourceLabel;
};

// A source headword that cannot be stored, and why.
struct RejectedHeadword {
    std::u32string text;  // as the source has it
    std::string reason;
};

// A count with the first few cases, for the report.
struct Tally {
    size_t count = 0;
    std::vector<std::string> examples;

    void Add(const std::string& example, size_t times = 1);
};

struct ImportStats {
    size_t indexLines = 0;       // dictd index lines or WordNet index lines
    size_t sourceEntries = 0;    // FreeDict entries or WordNet synsets used
    size_t forms = 0;            // headword forms taken from the entries
    Tally variantForms;          // of which inflected forms and abbreviations
    Tally headsNotInIndex;       // head forms no index key names, taken as written
    Tally keysWithoutForm;       // index keys no form of their entry matches
    size_t mergedForms = 0;      // forms that joined a headword seen before
    Tally headwordsNormalized;   // typographic characters made ASCII, letters spelt out
    Tally headwordsLowered;      // forms with capitals in their first three, lowered
    size_t spellingsJoined = 0;  // headwords that several spellings became
    Tally withoutTranslation;    // headwords whose entries had nothing to translate
    size_t duplicateItems = 0;   // repeated alternatives left out
    Tally textNormalized;        // typographic characters, ligatures, letters, mojibake
    Tally separatorsFixed;       // space after "," or ";" added, decimal comma made "."
    Tally unrepresentableItems;  // alternatives left out: characters beyond Latin-1
    std::map<char32_t, size_t> unrepresentableChars;
    Tally verbFormsMerged;           // bare verbs given the senses of "X sth." forms
    Tally gluedWordsRepaired;        // alternatives whose run-together words were spaced
    Tally firstAlternativesChanged;  // headwords whose first alternative the ranking changed
};

// What a derived source (SenseRanking.h) reached and did.
struct DerivedUse {
    std::string name;        // "inverted Dutch-English"
    std::u32string label;    // what ends the texts it gives
    size_t candidates = 0;   // English headwords it leads to some target word from
    size_t shared = 0;       // of which the direct source has a text
    size_t firstAgrees = 0;  // of those, it leads to the text's first alternative
    Tally filled;            // headwords without text whose first alternative it gave
};

struct ImportResult {
    std::vector<Headword> headwords;  // in order of first appearance
    std::vector<RejectedHeadword> rejected;
    ImportStats stats;
    std::vector<DerivedUse> derived;  // in order of trust
};

}  // namespace lexivane::import
