// The typographic characters by kind. Windows-1252's dashes, quotes and
// ellipsis are listed too, as the C1 controls they become when such text is
// read as Latin-1.
#include "AsciiForms.h"

namespace lexivane::tools {

// A table, kept by kind.
// clang-format off
std::optional<std::u32string_view> AsciiForm(char32_t c) {
    switch (c) {
        case 0x2010: case 0x2011: case 0x2012: case 0x2013:  // hyphens, en dash
        case 0x2014: case 0x2015: case 0x2212: case 0xFE63:  // em dash, minus
        case 0xFF0D: case 0x0096: case 0x0097:
            return U"-";
        case 0x2018: case 0x2019: case 0x201A: case 0x201B:  // single quotes
        case 0x2032: case 0x2039: case 0x203A: case 0x02BC:
        case 0x0091: case 0x0092:
            return U"'";
        case 0x201C: case 0x201D: case 0x201E: case 0x201F:  // double quotes
        case 0x2033: case 0x0093: case 0x0094:
            return U"\"";
        case 0x2026: case 0x0085:
            return U"...";
        case 0x00A0: case 0x2002: case 0x2003: case 0x2004:  // spaces
        case 0x2005: case 0x2006: case 0x2007: case 0x2008:
        case 0x2009: case 0x200A: case 0x202F: case 0x205F:
        case 0x3000:
            return U" ";
        case 0x00AD: case 0x200B: case 0x200C: case 0x200D:  // invisible
        case 0x2060: case 0xFEFF:
            return U"";
        default:
            return std::nullopt;
    }
}
// clang-format on

}  // namespace lexivane::tools
