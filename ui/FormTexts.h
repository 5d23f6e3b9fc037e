// The texts both windows show beside the results: the word box's cue, the
// language buttons' hints, the line that says a word lists nothing, the
// line above the suggestions and each suggestion's line. The menus' texts are the form core's
// (FormCore::CopyMenu).
#pragma once

#include <cstddef>
#include <string>

#include "Languages.h"
#include "WordSearch.h"

namespace lexivane {

// Shown in the empty word box.
inline constexpr char16_t WordCue[] = u"Type an English word";

// A language button's hint: the language's name and the key that presses
// it, Alt with the language's place in the visit order ("German (Alt+1)").
std::u16string LanguageHint(const Language& language);

// Said on the empty list when `word` lists nothing ("Nothing begins with
// “zzqxv”.").
std::u16string NothingBeginsWith(const std::u16string& word);

// The line above the suggestions offered when `word` lists nothing.
std::u16string SuggestionsHeading(const std::u16string& word);

// The line shown instead, with no suggestion under it, when `word` lists
// nothing and the language's suggestion file cannot be used.
std::u16string SuggestionsUnavailableHeading(const std::u16string& word);

// The line that offers the headword `word` is an inflection of:
// "mice → mouse".
std::u16string BaseFormLine(const std::u16string& word, const std::u16string& headword);

// A suggestion as its list shows it, and as its tooltip: the headword and
// its translation on one line ("T-shirt — T-Shirt n"), line breaks
// turned into spaces.
std::u16string SuggestionLine(const SearchRow& suggestion);

}  // namespace lexivane
