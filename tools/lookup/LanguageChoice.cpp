// See LanguageChoice.h.
#include "LanguageChoice.h"

#include "ToolOptions.h"

namespace lexivane::tools {
namespace {

LanguageChoice Named(std::string_view text, const std::string& source,
                     const std::filesystem::path& folder) {
    if (const Language* language = FindLanguageAsWritten(text)) return {language, ""};
    return {nullptr, source + "unknown language \"" + std::string(text) +
                         "\"; languages there: " + LanguagesWithFiles(folder)};
}

}  // namespace

LanguageChoice ChooseLanguage(std::string_view option, std::string_view environment,
                              std::string_view saved, const std::filesystem::path& folder) {
    if (!option.empty()) return Named(option, "", folder);
    if (!environment.empty()) return Named(environment, "LEXIVANE_LANG: ", folder);
    // The window offers a saved language only when its file is there.
    if (const Language* language = FindLanguage(saved)) {
        std::error_code error;
        if (std::filesystem::is_regular_file(folder / language->fileName, error)) {
            return {language, ""};
        }
    }
    return {nullptr, "no language: give --lang or --defs, or set LEXIVANE_LANG; languages there: " +
                         LanguagesWithFiles(folder)};
}

}  // namespace lexivane::tools
