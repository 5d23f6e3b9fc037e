// The data compiler as a library: word lists in, the index image, one
// definitions file and one suggestion keys file per language and the base
// forms file out, with a report of what it did. The
// command line (MkdataMain.cpp) only parses arguments and prints.
//
// Outputs are first written to temporary files in the output folder and
// renamed over the old files only when every one of them is complete, so a
// failed run leaves the previous data intact. The same input always gives
// byte-identical output.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "DefinitionsWriter.h"
#include "Notes.h"

namespace lexivane::tools {

// Whether the name is one of the target languages (Languages.h).
bool IsLanguage(std::string_view name);

struct LanguageList {
    std::string language;  // the name of a target language
    std::string path;      // its word list
};

struct CompileOptions {
    std::string outDir;
    std::vector<LanguageList> lists;
    bool dropBadLines = false;
    // WordNet's folder, for the suggestions' base forms and frequencies;
    // without it the keys carry no frequencies and only the regular rules
    // find base forms.
    std::string wordnetDir;
};

struct LanguageReport {
    std::string language;
    std::string path;
    DefinitionsStats stats;
    Notes notes;
};

struct CompileReport {
    size_t headwords = 0;
    size_t buckets = 0;
    size_t indexBytes = 0;
    // Lines of WordNet's count list that did not fit, and where the first is.
    size_t skippedCountLines = 0;
    std::string firstSkippedCountLine;
    std::vector<LanguageReport> languages;
};

// Throws OptionError for a language it does not know or one given twice
// (before reading anything), InputError for input that cannot be
// represented and FileError for files that cannot be read or written, or
// an outDir that another run holds (refused before reading anything);
// nothing in outDir changes then.
CompileReport Compile(const CompileOptions& options);

}  // namespace lexivane::tools
