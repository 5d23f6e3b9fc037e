// The short labels the importers show for the grammar tags of the sources.
// FreeDict writes tags in angle brackets: on a translation they give its
// gender or part of speech ("<fem>", "<v, trans>"), on the head line the
// part of speech of the English headword ("<s>", "<vt>"). WordNet gives a
// part-of-speech letter per synset.
#pragma once

#include <string>
#include <string_view>

namespace lexivane::import {

// "<fem>" -> "f", "<masc, fem>" -> "m/f", "<v, trans>" -> "vt."; "" for a
// tag with nothing worth showing. `tag` is the text between the brackets.
std::u32string TranslationGrammarLabel(std::u32string_view tag);

// A head-line tag of the English headword: "s" -> "n.", "vt" -> "vt.";
// "" when unknown.
std::u32string HeadwordPartOfSpeech(std::u32string_view tag);

// WordNet's synset type: n, v, a, s (satellite adjective), r.
std::u32string WordNetPartOfSpeech(char type);

}  // namespace lexivane::import
