// Importing WordNet 3.0 into English headwords with their glosses.
#pragma once

#include <string>

#include "ImportResult.h"

namespace lexivane::import {

// Reads data.* and index.* of noun, verb, adj and adv in `directory`. Each
// lemma gets one sense per synset: its part of speech and its definition.
// The parts of speech come in WordNet's order (nouns, verbs, adjectives,
// adverbs), and within each the senses keep WordNet's order, most frequent
// first; a text cut to its length keeps the first senses of every part
// (TranslationComposer.h). The headword is the lemma as the synset writes it (so
// "Mercury" the planet and "mercury" the metal stay apart), with spaces for
// underscores. Throws ImportError for a file that cannot be read or a line
// that breaks the format.
ImportResult ImportWordNet(const std::string& directory);

}  // namespace lexivane::import
