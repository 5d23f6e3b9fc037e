// See ToolOptions.h.
#include "ToolOptions.h"

#include <cstdio>

#include "Compiler.h"

namespace lexivane::tools {

std::optional<int> AnswerHelpOrVersion(const std::vector<std::string>& args,
                                       const char* programName, const char* usage) {
    for (const std::string& arg : args) {
        if (arg == "--") break;
        if (arg == "-h" || arg == "--help") {
            std::fputs(usage, stdout);
            return 0;
        }
        if (arg == "--version") {
            std::printf("%s %s\n", programName, LEXIVANE_VERSION);
            return 0;
        }
    }
    return std::nullopt;
}

std::string LanguagesWithFiles(const std::filesystem::path& folder) {
    std::string found;
    for (const std::string_view language : Languages) {
        std::error_code error;
        const auto file = folder / (std::string(language) + ".dat");
        if (!std::filesystem::is_regular_file(file, error)) continue;
        if (!found.empty()) found += ", ";
        found += language;
    }
    return found.empty() ? "none" : found;
}

}  // namespace lexivane::tools
