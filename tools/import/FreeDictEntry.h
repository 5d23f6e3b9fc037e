// One entry of a FreeDict dictionary in dictd form, as the TEI conversion
// writes it:
//
//   house /hˈaʊs/                                  head line: forms, IPA
//   Haus <neut>                                    senses, one a line,
//   1. maison, logis                               maybe numbered
//    [Am.] Betriebsferien <pl>, Werksferien <pl>   labels before a sense
//         Note: auf einem Girokonto                notes (a short one is
//                                                  kept with its sense),
//         "build a house"  - ein Haus bauen        examples,
//      Synonyms: {home}                            cross-references:
//    see: {houses}                                 all left out
//
// A sign may follow the head form between slashes ("percent / % /"). The
// head line may carry more forms: several separated by commas, and
// inflected forms or abbreviations in parentheses after the pronunciation
// ("hear /hˈiə/ (heard /hˈɜːd/ <>) <v>"), then part-of-speech tags.
// Which of these are headwords the caller decides with the index keys.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Sense.h"

namespace lexivane::import {

struct FreeDictEntry {
    std::u32string head;                    // the head line's form, as written
    std::vector<std::u32string> headParts;  // head split at ", ", when it has commas
    std::vector<std::u32string> variants;   // forms in parentheses
    std::vector<Sense> senses;              // in the entry's order; the first
                                            // carries the head line's part of
                                            // speech unless its items have labels
    bool translated = false;                // a translation line holds text,
                                            // whether or not senses kept it
    size_t annotations = 0;                 // example, note and cross-reference
                                            // lines: the editors' care
};

// Keeps only the lines of an entry that translate, for dictionaries that
// follow each translation line with a definition in the source language
// (WikDict's "1. maison 2." and its unnumbered definition lines): with
// numbered lines, those numbered in the first column; otherwise the first
// line after the head line; either without a stray " 2." at their end.
std::u32string TranslationLinesOnly(std::u32string_view text);

// Parses one entry's text (code points, lines separated by "\n").
FreeDictEntry ParseFreeDictEntry(std::u32string_view text);

// The folded form dictd keys are compared in: ASCII letters in lower case
// and digits, everything else left out; a text without any of them stays
// whole. Two forms with the same folding are taken for the same key.
std::u32string FoldForKey(std::u32string_view text);

}  // namespace lexivane::import
