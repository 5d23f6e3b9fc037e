// Writing a word list for the data compiler: UTF-8, one
// "headword<TAB>translation" line per headword, "\\", "\t" and "\n"
// escaped in the translation, "#" lines for comments. Lines are sorted by
// headword (bytewise), so the same source always gives the same file.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace lexivane::import {

struct WordListLine {
    std::u32string headword;
    std::u32string translation;
};

// The translation as a word list writes it.
std::string EscapeTranslation(std::u32string_view translation);

// `comment` lines (may be empty) go first, each behind "# ".
void WriteWordList(std::ostream& out, std::vector<WordListLine> lines,
                   const std::vector<std::string>& comment);

// Writes to a temporary file beside `path` and renames it over `path`, so
// that a failed run leaves the previous list in place and no temporary file
// behind. Throws ImportError.
void WriteWordListFile(const std::string& path, std::vector<WordListLine> lines,
                       const std::vector<std::string>& comment);

}  // namespace lexivane::import
