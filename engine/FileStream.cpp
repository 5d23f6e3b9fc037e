// Positioned reads on a shared read-only file: pread on POSIX, ReadFile
// with an explicit offset on Windows. A read error is treated like the end
// of the file: the caller gets what was delivered before it.
#include "FileStream.h"

#include <filesystem>
#include <system_error>

#include "Errors.h"
#include "Utf8Path.h"

#ifdef _WIN32
#include <algorithm>

#include "WindowsHeaders.h"
#else
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace lexivane {

#ifdef _WIN32

TReadOnlyFileStream::TReadOnlyFileStream(const std::filesystem::path& path) {
    HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        throw OpenError(FullPathText(path), std::system_category().message(static_cast<int>(code)));
    }
    Handle = handle;
}

TReadOnlyFileStream::~TReadOnlyFileStream() { CloseHandle(static_cast<HANDLE>(Handle)); }

size_t TReadOnlyFileStream::ReadAt(int64_t position, uint8_t* buffer, size_t count) {
    size_t delivered = 0;
    while (delivered < count) {
        OVERLAPPED at = {};
        const uint64_t offset = static_cast<uint64_t>(position) + delivered;
        at.Offset = static_cast<DWORD>(offset & 0xFFFFFFFFu);
        at.OffsetHigh = static_cast<DWORD>(offset >> 32);
        DWORD got = 0;
        const DWORD want = static_cast<DWORD>(std::min<size_t>(count - delivered, 1u << 30));
        if (!ReadFile(static_cast<HANDLE>(Handle), buffer + delivered, want, &got, &at) ||
            got == 0) {
            break;
        }
        delivered += got;
    }
    return delivered;
}

#else

TReadOnlyFileStream::TReadOnlyFileStream(const std::filesystem::path& path) {
    Fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (Fd < 0) throw OpenError(FullPathText(path), std::strerror(errno));
}

TReadOnlyFileStream::~TReadOnlyFileStream() { ::close(Fd); }

size_t TReadOnlyFileStream::ReadAt(int64_t position, uint8_t* buffer, size_t count) {
    size_t delivered = 0;
    while (delivered < count) {
        const ssize_t got = ::pread(Fd, buffer + delivered, count - delivered,
                                    static_cast<off_t>(position + static_cast<int64_t>(delivered)));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        delivered += static_cast<size_t>(got);
    }
    return delivered;
}

#endif

void TReadOnlyFileStream::Seek(int64_t position) {
    if (position < 0) throw RangeError();
    Pos = position;
}

size_t TReadOnlyFileStream::Read(uint8_t* buffer, size_t count) {
    const size_t delivered = ReadAt(Pos, buffer, count);
    Pos += static_cast<int64_t>(delivered);
    return delivered;
}

// One system call (fstat, GetFileInformationByHandle), far cheaper than
// reading the blocks again. A file replaced by rename is another file, one
// written, grown or truncated in place has new times or a new size. A file
// that changed within the last tick of the file system's clock is not
// trusted until the next call, since a second write inside that tick would
// leave the same times. Should a change still slip by (a file system whose
// times lag behind, a clock that jumps), the bytes kept mix old and new
// contents; every read of a lookup is bounded and checked, so that gives
// at worst a wrong row, never a crash or a hang, and lasts only until the
// identity moves again.
bool TReadOnlyFileStream::MayHaveChanged() {
#ifdef _WIN32
    const std::optional<FileIdentity> now = IdentityOfOpenFile(Handle);
#else
    const std::optional<FileIdentity> now = IdentityOfOpenFile(Fd);
#endif
    const bool changed = !now || !LastSeen || *now != *LastSeen || LastSeenTooLate;
    LastSeen = now;
    LastSeenTooLate = !now || ChangedTooLatelyToTell(*now);
    return changed;
}

}  // namespace lexivane
