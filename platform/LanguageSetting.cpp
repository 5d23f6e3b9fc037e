// See LanguageSetting.h. Only as much of the INI format as a language name
// needs: a value in double quotes loses them and its backslash escapes; any
// other value is taken as it stands.
#include "LanguageSetting.h"

#include <algorithm>

namespace lexivane {
namespace {

std::string_view Trimmed(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

std::string Unquoted(std::string_view value) {
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') return std::string(value);
    std::string text;
    for (size_t k = 1; k + 1 < value.size(); ++k) {
        if (value[k] == '\\' && k + 2 < value.size()) ++k;
        text += value[k];
    }
    return text;
}

// The key path and value name as ASCII: the group before the first "\",
// the key after it.
std::string AsciiSettingName() {
    const std::u16string_view keyPath = LanguageKeyPath;
    const std::u16string_view valueName = LanguageValueName;
    std::string name;
    for (const char16_t c : keyPath) name += static_cast<char>(c);
    name += '\\';
    for (const char16_t c : valueName) name += static_cast<char>(c);
    return name;
}

}  // namespace

std::string SavedLanguageInSettings(std::string_view settingsText) {
    const std::string name = AsciiSettingName();
    const std::string group = "[" + name.substr(0, name.find('\\')) + "]";
    const std::string key = name.substr(name.find('\\') + 1);
    bool inGroup = false;
    std::string saved;
    while (!settingsText.empty()) {
        const size_t end = std::min(settingsText.find('\n'), settingsText.size());
        const std::string_view line = Trimmed(settingsText.substr(0, end));
        settingsText.remove_prefix(std::min(end + 1, settingsText.size()));
        const size_t equals = line.find('=');
        if (line.starts_with('[')) {
            inGroup = line == group;
        } else if (inGroup && equals != std::string_view::npos &&
                   Trimmed(line.substr(0, equals)) == key) {
            saved = Unquoted(Trimmed(line.substr(equals + 1)));
        }
    }
    return saved;
}

}  // namespace lexivane
