// The command line of lexivane-lookup:
//   lexivane-lookup [--index FILE] [--defs FILE | -l LANGUAGE]
//                   [-e | -s] [-j] [WORD...]
// Options and words may come in any order, read as every tool reads them
// (OptionParser.h); with no WORD the words come from standard input.
// Without --defs and --lang the language is chosen as LanguageChoice.h
// says.
#pragma once

#include <string>
#include <vector>

namespace lexivane::tools {

struct LookupOptions {
    std::string indexPath;  // "" for the index image built into the program
    std::string defsPath;   // --defs
    std::string language;   // --lang, as given
    bool exact = false;
    bool suggest = false;
    bool json = false;
    std::vector<std::string> words;  // none: read standard input
};

struct ParsedLookupOptions {
    LookupOptions options;
    std::string error;  // a usage error when not empty
};

ParsedLookupOptions ParseLookupOptions(const std::vector<std::string>& args);

}  // namespace lexivane::tools
