// Brings a translation into the form a packed text can carry, or says why
// it cannot. Packed text stores U+0000..U+00FF only, and its comma and
// semicolon codes always bring a following space. So:
//  - typographic quotes, dashes, the ellipsis and unusual spaces become
//    ASCII, invisible characters drop out (AsciiForms.h);
//  - any other character above U+00FF is an error;
//  - a "," or ";" followed by anything but a space gets a space inserted
//    (one at the very end of the text stays as it is);
//  - after joining, a text over MaxTextLength characters (Format.h) is cut
//    at the last "; " that keeps it within the limit, or at the limit when
//    there is none.
// Control characters are left to the encoder, which packs them exactly
// where it can (PackedTextEncoder.h).
#pragma once

#include <string>
#include <string_view>

namespace lexivane::tools {

struct NormalizedTranslation {
    std::u16string text;  // valid when error is empty
    size_t typographicReplaced = 0;
    std::string error;
};

// Maps the characters of one translation to Latin-1.
NormalizedTranslation NormalizeTranslation(std::u32string_view text);

// Inserts the missing spaces after commas and semicolons of a joined
// translation; returns how many it inserted.
size_t SpaceSeparators(std::u16string& text);

// Cuts a joined translation to MaxTextLength; true when it did.
bool ShortenTranslation(std::u16string& text);

}  // namespace lexivane::tools
