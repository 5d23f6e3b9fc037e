// Making a file's open fail the way each platform can, and the reason the
// engine then gives, computed through the same call the engine makes
// (strerror on POSIX, the system category's message on Windows) rather
// than written out in one C library's words.
#pragma once

#include <filesystem>
#include <string>

#include "Errors.h"

#ifdef _WIN32
#include <system_error>

#include "WindowsHeaders.h"
#else
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace lexivane::testdata {

// The reason given for a file that does not exist.
inline std::string MissingFileReason() {
#ifdef _WIN32
    return std::system_category().message(ERROR_FILE_NOT_FOUND);
#else
    return std::strerror(ENOENT);
#endif
}

// While it lives, opening `path` for reading fails. On Windows another
// handle holds the file with no sharing at all; on POSIX the process's
// file descriptors are used up, which stops even root, who may open a file
// without read permission. A code path that closes a file before it opens
// `path` frees a descriptor on POSIX; evenAfterAClose then allows none.
class UnopenableFile {
  public:
    explicit UnopenableFile(const std::filesystem::path& path, bool evenAfterAClose = false) {
#ifdef _WIN32
        (void)evenAfterAClose;
        Handle = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
#else
        (void)path;
        // The sanitizers check an object's dynamic type through a pipe the
        // first time they meet it; with no descriptor left that check fails
        // and reads as a bad object. The open error thrown under this limit
        // is met here first, so its check is remembered beforehand.
        { const OpenError seenBefore("", ""); }
        getrlimit(RLIMIT_NOFILE, &Saved);
        const int lowestFree = dup(0);
        close(lowestFree);
        rlimit lowered = Saved;
        lowered.rlim_cur = evenAfterAClose ? 0 : static_cast<rlim_t>(lowestFree);
        setrlimit(RLIMIT_NOFILE, &lowered);
#endif
    }
    ~UnopenableFile() {
#ifdef _WIN32
        if (Handle != INVALID_HANDLE_VALUE) CloseHandle(Handle);
#else
        setrlimit(RLIMIT_NOFILE, &Saved);
#endif
    }
    UnopenableFile(const UnopenableFile&) = delete;
    UnopenableFile& operator=(const UnopenableFile&) = delete;

    // The reason the failed open gives.
    static std::string Reason() {
#ifdef _WIN32
        return std::system_category().message(ERROR_SHARING_VIOLATION);
#else
        return std::strerror(EMFILE);
#endif
    }

  private:
#ifdef _WIN32
    HANDLE Handle = INVALID_HANDLE_VALUE;
#else
    rlimit Saved = {};
#endif
};

}  // namespace lexivane::testdata
