// Whole-file reads of regular files, for POSIX and Windows.
#include "RegularFile.h"

#include <system_error>

#include "FileFailure.h"
#include "LastSystemError.h"

#ifdef _WIN32
#include "WindowsHeaders.h"
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace lexivane::files {
namespace {

namespace fs = std::filesystem;

// Reads a whole file into a string, in a Windows and a POSIX version that take the same steps:
// open, check the kind and the reported size through the open handle, then read chunks until one
// comes back empty. The limit is checked again after each chunk, because the reported size is only
// a snapshot. Failed calls and checks leave through Fail, and a local Closer then releases the
// handle.
[[noreturn]] void Fail(const fs::path& path, const std::string& what) {
    throw FileFailure(path.string() + ": " + what);
}

// The limit itself is allowed: with maxBytes 10, a file of 10 bytes passes and one of 11 fails.
void CheckSize(const fs::path& path, uint64_t size, uint64_t maxBytes) {
    if (size > maxBytes) {
        Fail(path, "larger than " + std::to_string(maxBytes) + " bytes (" + std::to_string(size) +
                       " bytes)");
    }
}

}  // namespace

#ifdef _WIN32

std::string ReadRegularFile(const fs::path& path, uint64_t maxBytes) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) Fail(path, "cannot open: " + LastSystemError().message());
    struct Closer {
        HANDLE handle;
        ~Closer() { CloseHandle(handle); }
    } closer{file};
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        Fail(path, "not a regular file");
    }
    // The high half is widened before the shift, which would not fit in 32 bits: high 1 and low 5
    // give 4294967301.
    CheckSize(path, (uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow, maxBytes);
    std::string bytes;
    char chunk[1 << 16];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file, chunk, sizeof chunk, &got, nullptr)) {
            Fail(path, "read error: " + LastSystemError().message());
        }
        if (got == 0) return bytes;
        bytes.append(chunk, got);
        CheckSize(path, bytes.size(), maxBytes);
    }
}

#else

std::string ReadRegularFile(const fs::path& path, uint64_t maxBytes) {
    // Non-blocking, so that opening a FIFO returns at once; fstat then tells
    // what was opened.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) Fail(path, "cannot open: " + LastSystemError().message());
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat status {};
    if (::fstat(fd, &status) != 0) Fail(path, "cannot open: " + LastSystemError().message());
    if (!S_ISREG(status.st_mode)) Fail(path, "not a regular file");
    CheckSize(path, static_cast<uint64_t>(status.st_size), maxBytes);
    std::string bytes;
    // Reserved only after CheckSize, so a huge file is refused before memory is set aside for it.
    bytes.reserve(static_cast<size_t>(status.st_size));
    char chunk[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0) {
            // A signal came before any byte was read, so nothing is lost by reading again.
            if (errno == EINTR) continue;
            Fail(path, "read error: " + LastSystemError().message());
        }
        if (got == 0) return bytes;
        bytes.append(chunk, static_cast<size_t>(got));
        CheckSize(path, bytes.size(), maxBytes);  // the file may grow while read
    }
}

#endif

}  // namespace lexivane::files
