// See StandardOutput.h.
#include "StandardOutput.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "WindowsHeaders.h"
#endif

namespace lexivane {

void WriteStandardOutputAsBytes() {
#ifdef _WIN32
    std::fflush(stdout);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
}

bool UseStartingConsole() {
#ifdef _WIN32
    // Handles the starter set up (a pipe, a file) are used as they are.
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    if (output && output != INVALID_HANDLE_VALUE && GetFileType(output) != FILE_TYPE_UNKNOWN) {
        return false;
    }
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return false;
    std::freopen("CONOUT$", "w", stdout);
    std::freopen("CONOUT$", "w", stderr);
    return true;
#else
    return false;
#endif
}

}  // namespace lexivane
