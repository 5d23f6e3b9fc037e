// Reading a compiler word list: UTF-8 text, one entry a line,
// "headword<TAB>translation". In the translation "\n", "\t" and "\\" stand
// for line feed, tab and backslash; any other backslash stays as it is.
// Blank lines (empty or only spaces and tabs) and lines beginning with "#"
// are skipped; a trailing carriage return and a leading byte-order mark are
// ignored. A headword repeated within the list gets its translations joined
// with "; " in the order they appear; an empty translation adds nothing.
#pragma once

#include <istream>
#include <string>
#include <vector>

#include "Notes.h"

namespace lexivane::tools {

struct WordListEntry {
    std::u16string headword;     // exact, checked by CheckHeadword
    std::u16string translation;  // normalised, at most MaxTextLength characters
    std::string location;        // "file:line" of the headword's first line
};

struct WordList {
    std::vector<WordListEntry> entries;  // in order of first appearance
    Notes notes;
};

struct WordListOptions {
    // Drop lines that cannot be represented (counted in the notes) instead
    // of failing on the first one.
    bool dropBadLines = false;
};

// `fileName` names the list in messages. Throws InputError "file:line: what"
// for a line that cannot be represented (unless dropBadLines).
WordList ReadWordList(std::istream& in, const std::string& fileName,
                      const WordListOptions& options = {});

// Opens `path` and reads it; throws FileError when it cannot be read.
WordList ReadWordListFile(const std::string& path, const WordListOptions& options = {});

}  // namespace lexivane::tools
