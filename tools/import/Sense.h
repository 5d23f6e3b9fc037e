// What the importers make of a dictionary entry before it becomes a line of
// a word list: senses in the source's order, each a list of translation
// alternatives with their short labels kept apart, so that the text can be
// composed with or without labels as room allows (TranslationComposer.h).
#pragma once

#include <string>
#include <vector>

namespace lexivane::import {

struct Item {
    std::u32string text;          // the translation or gloss itself
    std::u32string grammar;       // gender or part of speech: "f", "m/n", "vt"
    std::u32string labelsBefore;  // usage labels written before it: "[Am.]"
    std::u32string labelsAfter;   // usage labels written after it: "[mus.]"
};

struct Sense {
    // Part of speech of the English headword ("n.", "adj."); shown where it
    // changes from the sense before.
    std::u32string partOfSpeech;
    std::vector<Item> items;
    // Where the sense stands among the headword's senses: lower first
    // (OrderSenses, FreeDictImport.h). Senses of one source entry share it.
    int rank = 0;
};

}  // namespace lexivane::import
