// See SavedLanguage.h.
#include "SavedLanguage.h"

#include "LanguageSetting.h"

#ifdef _WIN32
#include "Registry.h"
#else
#include "FileFailure.h"
#include "RegularFile.h"
#include "UserSettingsFile.h"
#endif

namespace lexivane::tools {

#ifdef _WIN32

// Language names are ASCII: a value with other characters names none.
std::string SavedLanguage() {
    const std::u16string value =
        RegReadString(u"", HKEY_CURRENT_USER, 0, LanguageKeyPath, LanguageValueName, u"");
    std::string ascii;
    for (const char16_t c : value) {
        if (c >= 0x80) return "";
        ascii += static_cast<char>(c);
    }
    return ascii;
}

#else

// A settings file is a few lines; anything far larger is not one.
constexpr uint64_t MaxSettingsBytes = 1 << 20;

std::string SavedLanguage() {
    const std::filesystem::path file = UserSettingsFile();
    if (file.empty()) return "";
    try {
        return SavedLanguageInSettings(files::ReadRegularFile(file, MaxSettingsBytes));
    } catch (const files::FileFailure&) {
        return "";
    }
}

#endif

}  // namespace lexivane::tools
