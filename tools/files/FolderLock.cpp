// flock on POSIX, an unshared delete-on-close file on Windows.
#include "FolderLock.h"

#include <string>

#include "FileFailure.h"
#include "LastSystemError.h"

#ifdef _WIN32
#include "WindowsHeaders.h"
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace lexivane::files {
namespace {

// Takes a folder for one holder in the constructor and gives it up in the destructor, with one
// version for each platform. Neither version waits: a folder already held ends in FailBusy, and
// other errors end in Fail with the system's reason. A constructor that throws leaves no object,
// so the destructor runs only when there is something to close.
[[noreturn]] void FailBusy(const std::filesystem::path& folder) {
    throw FileFailure(folder.string() +
                      ": another run is writing there; try again when it has ended");
}

[[noreturn]] void Fail(const std::filesystem::path& folder, std::error_code error) {
    throw FileFailure(folder.string() + ": cannot lock the folder: " + error.message());
}

}  // namespace

#ifdef _WIN32

FolderLock::FolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path lockFile = folder / L".lexivane-lock";
    // A share mode of 0 makes a second open fail while this handle lives.
    HANDLE handle =
        CreateFileW(lockFile.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                    FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED) FailBusy(folder);
        Fail(folder, LastSystemError());
    }
    Handle = handle;
}

FolderLock::~FolderLock() { CloseHandle(static_cast<HANDLE>(Handle)); }

#else

FolderLock::FolderLock(const std::filesystem::path& folder) {
    Fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (Fd < 0) Fail(folder, LastSystemError());
    if (::flock(Fd, LOCK_EX | LOCK_NB) != 0) {
        // Taken before close, which may overwrite errno. The destructor will not run after the
        // throw, so the descriptor is closed here.
        const std::error_code error = LastSystemError();
        ::close(Fd);
        if (error == std::errc::operation_would_block) FailBusy(folder);
        Fail(folder, error);
    }
}

// The lock belongs to the open descriptor, so closing it needs no separate unlock.
FolderLock::~FolderLock() { ::close(Fd); }

#endif

}  // namespace lexivane::files
