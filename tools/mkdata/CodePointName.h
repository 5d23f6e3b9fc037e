// How the tools' reports and errors name a character: "U+00E9".
#pragma once

#include <string>

namespace lexivane::tools {

std::string CodePointName(char32_t c);

}  // namespace lexivane::tools
