// Normalisation of translations to what packed text can represent.
#include "TranslationText.h"

#include <cstdio>
#include <optional>

#include "Format.h"

namespace lexivane::tools {
namespace {

std::optional<std::u16string_view> AsciiForTypographic(char32_t c) {
    switch (c) {
        case 0x2018:
        case 0x2019:
        case 0x201A:
        case 0x201B:
        case 0x2032:
            return u"'";
        case 0x201C:
        case 0x201D:
        case 0x201E:
        case 0x201F:
        case 0x2033:
            return u"\"";
        case 0x2010:
        case 0x2011:
        case 0x2012:
        case 0x2013:
        case 0x2014:
        case 0x2015:
        case 0x2212:
            return u"-";
        case 0x2026:
            return u"...";
        default:
            return std::nullopt;
    }
}

bool IsSeparator(char16_t c) { return c == u',' || c == u';'; }

}  // namespace

NormalizedTranslation NormalizeTranslation(std::u32string_view text) {
    NormalizedTranslation result;
    std::u16string latin;
    latin.reserve(text.size());
    for (char32_t c : text) {
        if (c <= 0xFF) {
            latin.push_back(static_cast<char16_t>(c));
        } else if (const auto ascii = AsciiForTypographic(c)) {
            latin.append(*ascii);
            ++result.typographicReplaced;
        } else {
            char name[16];
            std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
            result.error = std::string("translation character ") + name +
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
