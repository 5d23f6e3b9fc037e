// Importing a FreeDict dictionary in dictd form (.index and .dict.dz) into
// headwords with senses.
#pragma once

#include <string>

#include "ImportResult.h"

namespace lexivane::import {

// Reads both files. Every entry the index names is parsed once, in the
// order of the dictionary file (the source's order of senses). Its
// headwords are the forms of its head line that some index key of the
// entry names; when none does, the head line's form as written. Throws
// ImportError for a file that cannot be read, an index line that breaks
// the format, or an entry outside the dictionary or not in UTF-8.
ImportResult ImportFreeDict(const std::string& indexPath, const std::string& dictPath);

}  // namespace lexivane::import
