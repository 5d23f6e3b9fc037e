// The window program's own command line: a word to look up, or where to
// take the text from (the selection, the clipboard), and -h/--help and
// --version as every tool of Lexivane answers them. The Qt program reads it
// after Qt has taken its own options out; the Windows program reads all of
// its arguments. Without any of these the program starts as it always has.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lexivane {

enum class LookupSource {
    None,       // just the window
    Words,      // the words given, joined by spaces
    Selection,  // the selected text; the clipboard's where there is none
    Clipboard,  // the clipboard's text
};

struct LookupRequest {
    LookupSource source = LookupSource::None;
    // UTF-8; only with LookupSource::Words.
    std::string words;
};

// The usage text, as --help prints it.
extern const char* const ProgramUsage;

// Answers -h/--help and --version alone, as ReadProgramCommandLine would:
// for the Qt program before Qt sees the arguments, since Qt needs a display
// and these do not.
std::optional<int> AnswerProgramHelpOrVersion(const std::vector<std::string>& args);

// Reads args (the arguments after the program's name) into request. Help,
// the version and a usage error are answered here, on standard output or
// standard error; the exit code is then returned and the program ends.
std::optional<int> ReadProgramCommandLine(const std::vector<std::string>& args,
                                          LookupRequest& request);

}  // namespace lexivane
