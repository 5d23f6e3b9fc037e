// What a headword may be. The index stores characters 4.. of a headword as
// one Windows-1252 byte each and lengths as uint8, so a headword is 1 to
// MaxHeadwordLength characters (Format.h), all of them in Windows-1252.
// Headwords are kept exactly as given (case, spaces and punctuation
// included): they are matched exactly.
#pragma once

#include <string>
#include <string_view>

namespace lexivane::tools {

struct HeadwordCheck {
    std::u16string headword;  // valid when error is empty
    std::string error;
};

HeadwordCheck CheckHeadword(std::u32string_view text);

}  // namespace lexivane::tools
