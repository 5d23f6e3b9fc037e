// The short human-readable report lexivane-mkdata prints after a run.
#pragma once

#include <string>

#include "Compiler.h"

namespace lexivane::tools {

std::string FormatReport(const CompileReport& report);

}  // namespace lexivane::tools
