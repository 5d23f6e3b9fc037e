// The texts both windows show beside the results: the word box's cue, the
// language buttons' hints and the line above the suggestions. The menus' texts are the form core's
// (FormCore::CopyMenu).
#pragma once

#include <cstddef>
#include <string>

#include "Languages.h"

namespace lexivane {

// Shown in the empty word box.
inline constexpr char16_t WordCue[] = u"Type an English word";

// A language button's hint: the language's name and the key that presses
// it, Alt with the language's place in the visit order ("German (Alt+1)").
std::u16string LanguageHint(const Language& language);

// The line above the suggestions offered when `word` lists nothing.
std::u16string SuggestionsHeading(const std::u16string& word);

}  // namespace lexivane
