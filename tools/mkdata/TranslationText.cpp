// Normalisation of translations to what packed text can represent.
#include "TranslationText.h"

#include "AsciiForms.h"
#include "CodePointName.h"
#include "Format.h"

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

// One pass into a new string: inserting in place moves the rest of the
// text each time, which a long line of separators makes quadratic.
size_t SpaceSeparators(std::u16string& text) {
    size_t inserted = 0;
    std::u16string spaced;
    spaced.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        spaced.push_back(text[i]);
        if (IsSeparator(text[i]) && i + 1 < text.size() && text[i + 1] != u' ') {
            spaced.push_back(u' ');
            ++inserted;
        }
    }
    if (inserted > 0) text = std::move(spaced);
    return inserted;
}

bool ShortenTranslation(std::u16string& text) {
    if (text.size() <= MaxTextLength) return false;
    const size_t separator = text.rfind(u"; ", MaxTextLength);
    text.resize(separator != std::u16string::npos && separator > 0 ? separator : MaxTextLength);
    return true;
}

}  // namespace lexivane::tools
