// What every command-line tool of Lexivane answers alike: -h/--help prints
// its usage on standard output, --version its name and version, both ending
// the program with exit code 0; a usage error is reported in one line,
// with a pointer to --help, and ends it with ExitUsage; and, where a language is named, the
// languages whose definitions files a folder holds.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lexivane::tools {

// The exit code of a usage error, in every tool.
inline constexpr int ExitUsage = 2;

// The exit code when args (the arguments after the program's name) ask for
// help or the version, which it then prints; nothing otherwise. Arguments
// after "--" are not options.
std::optional<int> AnswerHelpOrVersion(const std::vector<std::string>& args,
                                       const char* programName, const char* usage);

// Writes "<programName>: <problem>" and "Try '<programName> --help'." to
// standard error, as GNU tools do: the whole usage would bury the one line
// that says what was wrong. Returns ExitUsage.
int UsageError(const char* programName, const std::string& problem);

// The languages, in the compiler's order, whose "<Language>.dat" is a file
// in folder, joined by ", "; "none" when there is none.
std::string LanguagesWithFiles(const std::filesystem::path& folder);

}  // namespace lexivane::tools
