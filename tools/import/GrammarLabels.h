// The short labels the importers show for the grammar tags of the sources.
// FreeDict writes tags in angle brackets: on a translation they give its
// gender or part of speech ("<fem>", "<v, trans>"), on the head line the
// part of speech of the English headword ("<s>", "<vt>"). WordNet gives a
// part-of-speech letter per synset.
#pragma once

#include <optional>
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

// The parts of speech WordNet tells apart, in its order.
enum class WordClass { Noun, Verb, Adjective, Adverb };

// The part of speech a label above gives: a gender or number is a noun's,
// "vt." a verb's; of "m/f" the first. None for the others ("art.").
std::optional<WordClass> LabelWordClass(std::u32string_view label);

}  // namespace lexivane::import
