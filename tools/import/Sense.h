// What the importers make of a dictionary entry before it becomes a line of
// a word list: senses in the source's order, each a list of translation
// alternatives with their short labels kept apart, so that the text can be
// composed with or without labels as room allows (TranslationComposer.h).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "GrammarLabels.h"

namespace lexivane::import {

struct Item {
    std::u32string text;          // the translation or gloss itself
    std::u32string grammar;       // gender or part of speech: "f", "m/n", "vt"
    std::u32string labelsBefore;  // usage labels written before it: "[Am.]"
    std::u32string labelsAfter;   // usage labels written after it: "[mus.]"
    // Its part of speech where the source tells it, shown or not: a
    // derived source's tags ("<adj>") are not shown, but a pivot must keep
    // the part of speech it started from.
    std::optional<WordClass> wordClass;
};

struct Sense {
    // Part of speech of the English headword ("n.", "adj."); shown where it
    // changes from the sense before.
    std::u32string partOfSpeech;
    std::vector<Item> items;
    // A short note of the source on the whole sense ("wrong": "believe" as
    // in "believe wrongly"), shown after it as a label.
    std::u32string note;
    // Ends a sense that a derived source gave a text of the direct
    // dictionary ("[via German]"), so that a reader knows to trust it less.
    std::u32string sourceLabel;
    // Where the sense stands among the headword's senses: lower first
    // (OrderSenses, FreeDictImport.h). Senses of one source entry share it.
    int rank = 0;
};

}  // namespace lexivane::import
