// Which language's definitions file lexivane-lookup opens when it is given
// no --defs: the one --lang names, else the one $LEXIVANE_LANG names, else
// the one the window saved when its file is there. --lang and
// $LEXIVANE_LANG take the language's English name, its name in its own
// language or one of its ISO 639-1 and 639-2 codes (Languages.txt), in any
// case and with or without accents ("german", "Français", "Francais",
// "DE", "ger", "deu"); the saved value is the window's own, matched as the window matches
// it. A name that is no language, or no language at all, is a usage error
// that lists the languages whose files are there.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "Languages.h"

namespace lexivane::tools {

struct LanguageChoice {
    const Language* language = nullptr;  // nullptr: see error
    std::string error;
};

// `option` is --lang's value, `environment` $LEXIVANE_LANG's (both "" when
// not given), `saved` the window's saved value, `folder` the data folder.
LanguageChoice ChooseLanguage(std::string_view option, std::string_view environment,
                              std::string_view saved, const std::filesystem::path& folder);

}  // namespace lexivane::tools
