// See ProgramCommandLine.h.
#include "ProgramCommandLine.h"

#include "ToolOptions.h"

namespace lexivane {

namespace {

// Turns the program's arguments into a LookupRequest or an exit code. ReadProgramCommandLine first
// lets AnswerProgramHelpOrVersion look at them, then goes through them once, filling the request
// as it goes. An empty result means the program should carry on with the request; a value means it
// should end with that code.
std::optional<int> UsageError(const std::string& message) {
    return tools::UsageError("lexivane", message);
}

}  // namespace

const char* const ProgramUsage =
    "usage: lexivane [WORD...]\n"
    "       lexivane --selection | --clipboard\n"
    "       lexivane -h | --help | --version\n"
    "\n"
    "Opens the dictionary window. Given WORD (several are joined by spaces),\n"
    "the selected text or the clipboard's text, the window of this user that\n"
    "is already open takes it as if it were typed into its word box and comes\n"
    "to the front, and this copy ends; when no window is open, a new one\n"
    "opens with it typed in.\n"
    "\n"
    "  --selection    the selected text (the primary selection), or the\n"
    "                 clipboard's text where there is none\n"
    "  --clipboard    the clipboard's text\n"
    "\n"
    "The window toolkit's own options (-platform, -display, ...) work as usual.\n"
    "\n"
    "Exit codes:\n"
    "  0  the window was closed, or the text went to the open window\n"
    "  1  the window could not be made\n"
    "  2  a usage error\n";

std::optional<int> AnswerProgramHelpOrVersion(const std::vector<std::string>& args) {
    return tools::AnswerHelpOrVersion(args, "lexivane", ProgramUsage);
}

std::optional<int> ReadProgramCommandLine(const std::vector<std::string>& args,
                                          LookupRequest& request) {
    // This comes before the reset, so an answered help or version leaves the caller's request as
    // it was.
    if (const auto answered = AnswerProgramHelpOrVersion(args)) return answered;
    request = LookupRequest{};
    bool optionsEnded = false;
    bool wordGiven = false;
    for (const std::string& arg : args) {
        LookupSource source = LookupSource::Words;
        // Only the first "--" is dropped; everything after it is a word, so "-- --selection" looks
        // up the text "--selection".
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (!optionsEnded && arg == "--selection") {
            source = LookupSource::Selection;
        } else if (!optionsEnded && arg == "--clipboard") {
            source = LookupSource::Clipboard;
        } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            // A lone "-" does not get here, being one character long; it is taken as a word.
            return UsageError("unknown option " + arg);
        }
        // The one thing that may follow an earlier source is a word after words. Even
        // "--clipboard" given twice is refused, and the request then still holds what was read
        // before the error.
        if (request.source != LookupSource::None &&
            (source != LookupSource::Words || request.source != LookupSource::Words)) {
            return UsageError("give WORD, --selection or --clipboard, only one of them");
        }
        request.source = source;
        if (source != LookupSource::Words) continue;
        // A flag is kept instead of testing whether words is empty, so an empty first argument
        // still gets its space: "" and "a" give " a".
        if (wordGiven) request.words += ' ';
        request.words += arg;
        wordGiven = true;
    }
    // With no arguments at all the source is still None.
    return std::nullopt;
}

}  // namespace lexivane
