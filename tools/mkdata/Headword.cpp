// Validation of headwords against the index image's limits.
#include "Headword.h"

#include "Cp1252.h"
#include "Format.h"
#include "Utf8.h"

namespace lexivane::tools {

HeadwordCheck CheckHeadword(std::u32string_view text) {
    HeadwordCheck check;
    if (text.empty()) {
        check.error = "empty headword";
        return check;
    }
    if (text.size() > MaxHeadwordLength) {
        check.error = "headword of " + std::to_string(text.size()) + " characters; at most " +
                      std::to_string(MaxHeadwordLength) + " can be stored";
        return check;
    }
    for (char32_t c : text) {
        if (c > 0xFFFF || !Utf16ToCp1252(static_cast<char16_t>(c))) {
            check.error = "headword character " + CodePointName(c) + " is not in Windows-1252";
            return check;
        }
        check.headword.push_back(static_cast<char16_t>(c));
    }
    return check;
}

}  // namespace lexivane::tools
