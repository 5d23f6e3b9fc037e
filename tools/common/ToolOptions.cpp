// See ToolOptions.h.
#include "ToolOptions.h"

#include <cstdio>

#include "ConsoleText.h"
#include "Languages.h"
#include "VisibleMessage.h"

namespace lexivane::tools {

// Answers what the tools share: a request for help or the version is printed to standard output,
// while a usage problem goes to standard error. Both report an exit code instead of exiting, so
// ending the program is left to the caller.
std::optional<int> AnswerHelpOrVersion(const std::vector<std::string>& args,
                                       const char* programName, const char* usage) {
    for (const std::string& arg : args) {
        if (arg == "--") break;
        if (arg == "-h" || arg == "--help") {
            WriteText(stdout, usage);
            return 0;
        }
        if (arg == "--version") {
            WriteText(stdout, std::string(programName) + " " + LEXIVANE_VERSION + "\n");
            return 0;
        }
    }
    return std::nullopt;
}

int UsageError(const char* programName, const std::string& problem) {
    const std::string name = programName;
    // Only the problem is escaped; the line breaks added here stay real.
    WriteText(stderr, name + ": " + VisibleMessage(problem) + "\nTry '" + name + " --help'.\n");
    return ExitUsage;
}

std::string LanguagesWithFiles(const std::filesystem::path& folder) {
    std::string found;
    for (const Language& language : Languages) {
        std::error_code error;
        // With an error_code this does not throw, so a missing folder counts as holding no file.
        if (!std::filesystem::is_regular_file(folder / language.fileName, error)) continue;
        if (!found.empty()) found += ", ";
        found += language.name;
    }
    return found.empty() ? "none" : found;
}

}  // namespace lexivane::tools
