// See CodePointName.h.
#include "CodePointName.h"

#include <cstdio>

namespace lexivane::tools {

// Pads to four upper-case hex digits; longer values keep all theirs, as in U+1F600.
std::string CodePointName(char32_t c) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

}  // namespace lexivane::tools
