// The folding tables of LetterFold.h, one folded string for each Latin
// letter of U+00C0..U+017F, and the walk that applies them.
#include "LetterFold.h"

#include <string_view>

#include "AsciiCase.h"

namespace lexivane {
namespace {

// U+00C0..U+00FF, one string a character: the folded letters, "" for the
// two signs among them (multiplication and division).
// clang-format off
constexpr std::string_view Latin1[64] = {
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    "d", "n", "o", "o", "o", "o", "o", "",   "o", "u", "u", "u", "u", "y", "th", "ss",
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    "d", "n", "o", "o", "o", "o", "o", "",   "o", "u", "u", "u", "u", "y", "th", "y",
};

// U+0100..U+017F: the base letter of each; "ij" and "oe" are the two
// ligatures, and U+0149 (n preceded by an apostrophe) folds to n.
constexpr std::string_view ExtendedA =
    "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiii"
    "\x01\x01jjkkkllllllllllnnnnnnnnnoooooo\x02\x02rrrrrrsssssssstt"
    "ttttuuuuuuuuuuuuwwyyyzzzzzzs";
// clang-format on

void AppendFolded(char16_t c, std::string& out) {
    if (const char16_t lower = AsciiLower(c); lower >= u'a' && lower <= u'z') {
        out.push_back(static_cast<char>(lower));
    } else if (c >= 0xC0 && c <= 0xFF) {
        out += Latin1[c - 0xC0];
    } else if (c >= 0x100 && c <= 0x17F) {
        const char base = ExtendedA[c - 0x100];
        out += base == '\x01' ? "ij" : base == '\x02' ? "oe" : std::string(1, base);
    } else if (c == 0x0192) {  // the florin sign of Windows-1252, a hooked f
        out.push_back('f');
    }
}

}  // namespace

std::string FoldedLetters(std::u16string_view text) {
    std::string folded;
    folded.reserve(text.size());
    for (char16_t c : text) AppendFolded(c, folded);
    return folded;
}

}  // namespace lexivane
