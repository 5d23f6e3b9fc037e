// Text helpers every reader of the importer shares: reading a source file
// whole, and the form in which target-language words are compared across
// dictionaries.
#pragma once

#include <string>
#include <string_view>

namespace lexivane::import {

// The bytes of the regular file at `path` (UTF-8); throws ImportError
// naming it when it cannot be read.
std::string ReadSourceFile(const std::string& path);

// The form in which two sources' words for one thing are compared: lower
// case, "ĳ" as "ij", without what stands in parentheses and without the
// stand-ins for an object or a reflexive that some dictionaries write
// beside a verb ("etw. erhalten", "(se) souvenir", "iets krijgen"), so that
// "etw. bekommen" of one dictionary is "bekommen" of another.
std::u32string TargetKey(std::u32string_view text);

}  // namespace lexivane::import
