// Normalisation of translations to what packed text can represent.
#include "TranslationText.h"

#include "AsciiForms.h"
#include "Format.h"
#include "Utf8.h"

namespace lexivane::tools {
namespace {

bool IsSeparator(char16_t c) { return c == u',' || c == u';'; }

}  // namespace

NormalizedTranslation NormalizeTranslation(std::u32string_view text) {
    NormalizedTranslation result;
    std::u16string latin;
    latin.reserve(text.size());
    for (char32_t c : text) {
        if (c <= 0xFF) {
            latin.push_back(static_cast<char16_t>(c));
        } else if (const auto ascii = AsciiForm(c)) {
            latin.append(ascii->begin(), ascii->end());
            ++result.typographicReplaced;
        } else {
            result.error = "translation character " + CodePointName(c) +
                           " cannot be stored (only U+0000..U+00FF)";
            return result;
        }
    }
    result.text = std::move(latin);
    return result;
}

size_t SpaceSeparators(std::u16string& text) {
    size_t inserted = 0;
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (IsSeparator(text[i]) && text[i + 1] != u' ') {
            text.insert(i + 1, 1, u' ');
            ++inserted;
        }
    }
    return inserted;
}

bool ShortenTranslation(std::u16string& text) {
    if (text.size() <= MaxTextLength) return false;
    const size_t separator = text.rfind(u"; ", MaxTextLength);
    text.resize(separator != std::u16string::npos && separator > 0 ? separator : MaxTextLength);
    return true;
}

}  // namespace lexivane::tools
