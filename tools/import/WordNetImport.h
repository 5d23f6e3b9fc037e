// Importing WordNet 3.0 into English headwords with their glosses.
#pragma once

#include <string>

#include "ImportResult.h"

namespace lexivane::import {

// Reads data.* and index.* of noun, verb, adj and adv in `directory`. Each
// lemma of an index gets one sense per synset, in WordNet's order, nouns
// first, then verbs, adjectives and adverbs; the sense is the synset's part
// of speech and its definition. The headword is the lemma as the synset
// writes it (so "Mercury" the planet and "mercury" the metal stay apart),
// with spaces for underscores. Throws ImportError for a file that cannot
// be read or a line that breaks the format.
ImportResult ImportWordNet(const std::string& directory);

}  // namespace lexivane::import
