// Character clean-up shared by headwords and translations. The sources use
// typographic quotes, dashes and the ellipsis; the data carries headwords in
// Windows-1252 and translations in Latin-1, so these become their ASCII
// forms, and what still does not fit is left for the caller to count.
#pragma once

#include <cstddef>
#include <string>

namespace lexivane::import {

// Typographic quotes, dashes, the ellipsis and unusual spaces become ASCII;
// soft hyphens and zero-width characters vanish. Returns how many
// characters it changed.
size_t AsciiTypography(std::u32string& text);

// Repairs UTF-8 that was once decoded as Latin-1 ("metafÃ\u00ADsico" for
// "metafísico"): a pair of Latin-1 characters that forms a valid two-byte
// sequence becomes the character it encodes. Returns how many it repaired.
size_t RepairMojibake(std::u32string& text);

// Ligatures outside Latin-1 are spelt out (U+0153 "oe", U+0133 "ij").
// Returns how many it replaced.
size_t SpellOutLigatures(std::u32string& text);

// Letters that `keep` rejects are spelt with what it accepts: Latin
// letters with a diacritic of Latin Extended-A without it ("Poznań" ->
// "Poznan"), Greek letters by name ("3α" -> "3alpha", "Ω" -> "Omega";
// "μ" -> "µ"). Returns how many it replaced.
size_t SpellOutLetters(std::u32string& text, bool (*keep)(char32_t));

// The capitals of Windows-1252 made small: A-Z, U+00C0..U+00DE but the
// multiplication sign, S and Z with a caron, the OE ligature and Y with a
// diaeresis.
std::u32string LowerCase(std::u32string text);

// A character a stored headword can hold: printable Windows-1252.
bool IsHeadwordCharacter(char32_t c);

// A character a translation can hold: Latin-1 U+0020..U+00FF without the
// C1 controls.
bool IsTranslationCharacter(char32_t c);

}  // namespace lexivane::import
