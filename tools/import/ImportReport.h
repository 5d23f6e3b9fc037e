// The importer's report: what came in, what went out, and everything that
// was changed, shortened or left out on the way, with a few examples each.
#pragma once

#include <ostream>
#include <string>

#include "ImportResult.h"
#include "RecordBudget.h"

namespace lexivane::import {

void PrintImportReport(std::ostream& out, const std::string& name, const ImportResult& result,
                       const FittedTexts& fitted, size_t budget);

}  // namespace lexivane::import
