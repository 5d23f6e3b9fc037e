// The language the window saved for the current user when it was last
// closed, which the tools take when they are given none: from the registry
// on Windows, from the user's settings file elsewhere (LanguageSetting.h).
#pragma once

#include <string>

namespace lexivane::tools {

// The saved value as it is stored; "" when none was saved or it cannot be
// read. Whether it names a language is the caller's concern.
std::string SavedLanguage();

}  // namespace lexivane::tools
