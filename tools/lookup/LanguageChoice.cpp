// See LanguageChoice.h.
#include "LanguageChoice.h"

#include <algorithm>

#include "LetterFold.h"
#include "ToolOptions.h"
#include "Utf8.h"

namespace lexivane::tools {
namespace {

// The letters a name is compared by: accents folded and case ignored, so
// that "FRANÇAIS", "Francais" and "français" agree; "" for text with any
// other ASCII character in it, so that "de-" or "d e" names no language.
std::string NameKey(std::string_view text) {
    const std::u16string wide = ToUtf16(DecodeUtf8Lenient(text));
    const bool lettersOnly = std::all_of(wide.begin(), wide.end(), [](char16_t c) {
        return c >= 0x80 || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    });
    return lettersOnly ? FoldedLetters(wide) : std::string();
}

bool NamesLanguage(const std::string& key, const Language& language) {
    if (key == NameKey(language.name) || key == NameKey(language.nativeName)) return true;
    std::string_view codes = language.isoCodes;
    while (!codes.empty()) {
        const size_t comma = std::min(codes.find(','), codes.size());
        if (key == NameKey(codes.substr(0, comma))) return true;
        codes.remove_prefix(std::min(comma + 1, codes.size()));
    }
    return false;
}

const Language* FindLanguageAsWritten(std::string_view text) {
    const std::string key = NameKey(text);
    if (key.empty()) return nullptr;
    for (const Language& language : Languages) {
        if (NamesLanguage(key, language)) return &language;
    }
    return nullptr;
}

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
