// The one table of typographic characters and their ASCII forms: curly
// quotes, dashes, the ellipsis, unusual spaces, and the invisible
// characters that drop out. The compiler applies it to translations and
// the importers to headwords and translations, so a character the sources
// use is treated alike at both steps.
#pragma once

#include <optional>
#include <string_view>

namespace lexivane::tools {

// No character below this one is in the table.
inline constexpr char32_t LowestTypographic = 0x85;

// The ASCII form of `c`, "" when it is dropped, or nothing when `c` is not
// a typographic character.
std::optional<std::u32string_view> AsciiForm(char32_t c);

}  // namespace lexivane::tools
