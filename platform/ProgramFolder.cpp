// See ProgramFolder.h.
#include "ProgramFolder.h"

#include <string>
#include <system_error>

#ifdef _WIN32
#include "WindowsHeaders.h"
#endif

namespace lexivane {
namespace {

// Finds the folder of the running program by asking the system for the executable's path and
// dropping the file name, with argv0 used only when that fails. A relative argv0 is resolved
// against the current directory, so that way out depends on the directory not having changed since
// the start.
std::filesystem::path FromArgv0(const char* argv0) {
    if (!argv0 || !*argv0) return {};
    std::error_code error;
    const std::filesystem::path self = std::filesystem::absolute(argv0, error);
    return error ? std::filesystem::path() : self.parent_path();
}

}  // namespace

#ifdef _WIN32

std::filesystem::path ProgramFolder(const char* argv0) {
    // A long path may not fit MAX_PATH; grow until the name is not cut.
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0) return FromArgv0(argv0);
        // A name that was cut returns the full buffer size, so only a smaller length is complete:
        // 260 from a buffer of 260 means another try with 520.
        if (length < name.size()) {
            name.resize(length);
            return std::filesystem::path(name).parent_path();
        }
        name.resize(name.size() * 2);
    }
}

#else

std::filesystem::path ProgramFolder(const char* argv0) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    // Where /proc is not mounted the link cannot be read, and argv0 decides.
    if (!error) return self.parent_path();
    return FromArgv0(argv0);
}

#endif

}  // namespace lexivane
