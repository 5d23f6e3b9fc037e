// Where the window saves the chosen language between runs: the registry key
// and value under HKEY_CURRENT_USER on Windows; elsewhere the same names in
// the user's settings file (UserSettingsFile.h), which the window writes as
// an INI file: the key path's first part is the group, the rest and the
// value name, joined by "\", the key:
//
//   [Software]
//   Lexivane\Language=German
#pragma once

#include <string>
#include <string_view>

namespace lexivane {

inline constexpr char16_t LanguageKeyPath[] = u"Software\\Lexivane";
inline constexpr char16_t LanguageValueName[] = u"Language";

// The saved language in the text of a settings file as above; "" when it
// holds none. The value is given as stored: whether it names a language is
// the reader's concern.
std::string SavedLanguageInSettings(std::string_view settingsText);

}  // namespace lexivane
