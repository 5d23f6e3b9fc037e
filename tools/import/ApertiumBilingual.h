// An Apertium bilingual dictionary with English on the left, as lt-print
// (lttoolbox) prints its compiled transducer: AT&T text, one arc a line
// ("from<TAB>to<TAB>in<TAB>out<TAB>weight"), a final state alone on its
// line, "--" between the transducer's sections and "ε" for nothing. Each
// path from state 0 to a final state is one entry: "house<n>" on the
// left, "casa<n><f>" on the right.
#pragma once

#include <string>
#include <vector>

#include "ImportResult.h"

namespace lexivane::import {

// The target words of each English lemma of an open part of speech
// (nouns, verbs, adjectives, adverbs and the small closed classes; no
// proper names, numbers or punctuation), without their tags and without
// the "#" that marks where a multiword inflects ("abide# by" is "abide
// by"), as headwords of one sense a part of speech, each alternative
// carrying that part of speech; a noun whose target is the feminine of a
// masculine lemma ("grandmother": "abuelo<n><f>") is left out. The lemma is
// written as a headword is (ListedForm). The transducer's order of entries
// carries no meaning. Throws ImportError for a file that cannot be read, a
// line that is not AT&T text, or a transducer whose entries do not end
// (more than a few million paths).
std::vector<Headword> ReadApertiumBilingual(const std::string& path);

}  // namespace lexivane::import
