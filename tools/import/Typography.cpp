// The replacement tables of the character clean-up.
#include "Typography.h"

#include <optional>

#include "AsciiCase.h"
#include "Cp1252.h"
#include "mkdata/AsciiForms.h"

namespace lexivane::import {
namespace {

// True when `text` has a character at or above `lowest`: the clean-ups
// touch nothing below, and most texts have nothing there.
bool HasCharacterFrom(const std::u32string& text, char32_t lowest) {
    for (char32_t c : text) {
        if (c >= lowest) return true;
    }
    return false;
}

// U+0100..U+017F without their diacritics; '?' for the ligatures, which
// SpellOutLigatures handles.
constexpr std::u32string_view LatinExtendedA =
    U"AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi??JjKkkLlLlLlLlLlNnNnNnnNnOoOoOo??"
    U"RrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";

// U+0391..U+03A9 by name; U+03A2 is unassigned. Small letters are the same
// names in lower case.
// clang-format off
constexpr std::u32string_view GreekNames[] = {
    U"Alpha", U"Beta",  U"Gamma", U"Delta",   U"Epsilon", U"Zeta", U"Eta",  U"Theta",
    U"Iota",  U"Kappa", U"Lambda", U"Mu",     U"Nu",      U"Xi",   U"Omicron", U"Pi",
    U"Rho",   U"Sigma", U"Sigma", U"Tau",     U"Upsilon", U"Phi",  U"Chi",  U"Psi",
    U"Omega",
};
// clang-format on

std::u32string SpeltOut(char32_t c) {
    if (c >= 0x100 && c < 0x180 && LatinExtendedA[c - 0x100] != U'?') {
        return std::u32string(1, LatinExtendedA[c - 0x100]);
    }
    if (c == 0x03BC) return U"\u00B5";  // micro sign, in Latin-1
    if (c >= 0x0391 && c <= 0x03A9) return std::u32string(GreekNames[c - 0x0391]);
    if (c >= 0x03B1 && c <= 0x03C9) {
        return AsciiLowered(std::u32string(GreekNames[c - 0x03B1]));
    }
    return {};
}

}  // namespace

size_t SpellOutLetters(std::u32string& text, bool (*keep)(char32_t)) {
    if (!HasCharacterFrom(text, 0x100)) return 0;
    size_t replaced = 0;
    std::u32string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        const std::u32string form = keep(c) ? std::u32string() : SpeltOut(c);
        if (form.empty()) {
            out.push_back(c);
        } else {
            out += form;
            ++replaced;
        }
    }
    if (replaced > 0) text = std::move(out);
    return replaced;
}

size_t AsciiTypography(std::u32string& text) {
    if (!HasCharacterFrom(text, tools::LowestTypographic)) return 0;
    size_t changed = 0;
    std::u32string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (const auto form = tools::AsciiForm(c)) {
            out += *form;
            ++changed;
        } else {
            out.push_back(c);
        }
    }
    if (changed > 0) text = std::move(out);
    return changed;
}

size_t RepairMojibake(std::u32string& text) {
    if (!HasCharacterFrom(text, 0xC2)) return 0;
    size_t repaired = 0;
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t lead = text[i];
        const char32_t next = i + 1 < text.size() ? text[i + 1] : 0;
        // Only the leads of Latin-1 letters (U+00C0..U+00FF come out as
        // "Ã" + one byte, U+0080..U+00BF as "Â" + one byte): a wider rule
        // would take real pairs such as "Ãª" in a name for damage.
        if ((lead == 0xC3 || lead == 0xC2) && next >= 0x80 && next <= 0xBF) {
            out.push_back(((lead & 0x1F) << 6) | (next & 0x3F));
            ++i;
            ++repaired;
        } else {
            out.push_back(lead);
        }
    }
    if (repaired > 0) text = std::move(out);
    return repaired;
}

size_t SpellOutLigatures(std::u32string& text) {
    if (!HasCharacterFrom(text, 0x0132)) return 0;
    size_t replaced = 0;
    std::u32string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        const char32_t* form = nullptr;
        // clang-format off
        switch (c) {
            case 0x0152: form = U"OE"; break;
            case 0x0153: form = U"oe"; break;
            case 0x0132: form = U"IJ"; break;
            case 0x0133: form = U"ij"; break;
            case 0xFB00: form = U"ff"; break;
            case 0xFB01: form = U"fi"; break;
            case 0xFB02: form = U"fl"; break;
            default: break;
        }
        // clang-format on
        if (form) {
            out += form;
            ++replaced;
        } else {
            out.push_back(c);
        }
    }
    if (replaced > 0) text = std::move(out);
    return replaced;
}

std::u32string LowerCase(std::u32string text) {
    for (char32_t& c : text) {
        if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
            c += 0x20;
        } else if (c == 0x152 || c == 0x160 || c == 0x17D) {
            c += 1;  // OE, S and Z with a caron
        } else if (c == 0x178) {
            c = 0xFF;  // Y with a diaeresis
        }
    }
    return text;
}

bool IsHeadwordCharacter(char32_t c) {
    if (c < 0x20 || c == 0x7F || c > 0xFFFF) return false;
    const auto byte = Utf16ToCp1252(static_cast<char16_t>(c));
    // The five unassigned bytes decode to C1 controls; they are no letters.
    return byte.has_value() && !(c >= 0x80 && c <= 0x9F);
}

bool IsTranslationCharacter(char32_t c) {
    return (c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF);
}

}  // namespace lexivane::import
