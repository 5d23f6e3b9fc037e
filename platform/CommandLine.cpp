// See CommandLine.h.
#include "CommandLine.h"

#ifdef _WIN32
#include "WindowsHeaders.h"
// shellapi.h needs windows.h first.
#include <shellapi.h>

#include "Utf8Path.h"
#endif

namespace lexivane {

#ifdef _WIN32

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide) return std::vector<std::string>(argv, argv + argc);
    std::vector<std::string> arguments;
    // Utf8FromPath converts exactly as a path named in a message would be.
    for (int k = 0; k < count; ++k) arguments.push_back(Utf8FromPath(wide[k]));
    LocalFree(wide);
    return arguments;
}

#else

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
    return std::vector<std::string>(argv, argv + argc);
}

#endif

}  // namespace lexivane
