// Importing WordNet 3.0 into English headwords with their glosses.
#pragma once

#include <string>

#include "ImportResult.h"

namespace lexivane::import {

// Reads data.* and index.* of noun, verb, adj and adv in `directory`. Each
// lemma gets one sense per synset: its part of speech and its definition.
// Within a part of speech the senses keep WordNet's order; the parts of
// speech of a lemma come most used first (by WordNet's count of tagged
// senses, nouns before verbs, adjectives and adverbs on a tie), so that a
// text cut to its length keeps what readers look for ("go" the verb before
// "go" the game). The headword is the lemma as the synset writes it (so
// "Mercury" the planet and "mercury" the metal stay apart), with spaces for
// underscores. Throws ImportError for a file that cannot be read or a line
// that breaks the format.
ImportResult ImportWordNet(const std::string& directory);

}  // namespace lexivane::import
