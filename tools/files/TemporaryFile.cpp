// Exclusive temporary files and replacing renames, for POSIX and Windows.
#include "TemporaryFile.h"

#include <algorithm>
#include <random>
#include <string>

#include "FileFailure.h"
#include "LastSystemError.h"

#ifdef _WIN32
#include "WindowsHeaders.h"
#else
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace lexivane::files {
namespace {

namespace fs = std::filesystem;

// A few collisions in a row mean someone keeps taking the names.
constexpr int NameAttempts = 16;

// UnpredictableNameFor builds names from these three constants and IsTemporaryName tests by them;
// after a change, leftovers named the old way may no longer be recognised.
constexpr std::string_view TemporaryMark = ".tmp-";
constexpr std::string_view NameLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t RandomLetters = 12;

[[noreturn]] void Fail(const fs::path& path, const std::string& what, std::error_code error) {
    throw FileFailure(path.string() + ": " + what + ": " + error.message());
}

}  // namespace

// The suffix is appended to the path's text, not joined as a new component, so the name stays in
// the target's folder and the later rename within one file system.
fs::path UnpredictableNameFor(const fs::path& target) {
    std::random_device random;
    std::string suffix(TemporaryMark);
    for (size_t k = 0; k < RandomLetters; ++k) suffix += NameLetters[random() % NameLetters.size()];
    fs::path name = target;
    name += suffix;
    return name;
}

// The mark and letters take 5 + 12 = 17 characters. For "a.idx.tmp-0123456789ab", 22 long, `mark`
// is 5 and the letters are checked from 10 on. A name of 17 characters or fewer gives 0 and is
// refused, as no target name would be left before the mark.
bool IsTemporaryName(const fs::path& fileName) {
    const std::string name = fileName.string();
    const size_t mark = name.size() - std::min(name.size(), TemporaryMark.size() + RandomLetters);
    if (mark == 0 || name.compare(mark, TemporaryMark.size(), TemporaryMark) != 0) return false;
    return name.find_first_not_of(NameLetters, mark + TemporaryMark.size()) == std::string::npos;
}

// fs::status follows links, so a link is judged by what it leads to. A target that does not exist
// yet passes.
void CheckReplaceable(const fs::path& target) {
    std::error_code error;
    const fs::file_status status = fs::status(target, error);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        throw FileFailure(target.string() + ": cannot replace: not a regular file");
    }
}

#ifdef _WIN32

TemporaryFile::TemporaryFile(const fs::path& target, const TemporaryNameSource& names)
    : Final(target) {
    CheckReplaceable(target);
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        Name = names(target);
        // CREATE_NEW fails on any existing name, a link included.
        HANDLE handle = CreateFileW(Name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            Handle = handle;
            Owned = true;
            return;
        }
        const DWORD error = GetLastError();
        // Only a taken name is worth another try; any other error would meet the next name too.
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) break;
    }
    Fail(target, "cannot write", LastSystemError());
}

TemporaryFile::~TemporaryFile() {
    // The handle goes first: the file was opened without sharing, and Windows would refuse to
    // delete it while it is open.
    if (Handle) CloseHandle(static_cast<HANDLE>(Handle));
    if (Owned) DeleteFileW(Name.c_str());
}

void TemporaryFile::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        // WriteFile counts in 32 bits, so long input goes in pieces of at most 1 GiB; 2.5 GiB
        // takes at least three calls.
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!WriteFile(static_cast<HANDLE>(Handle), bytes.data(), chunk, &written, nullptr)) {
            Fail(Name, "cannot write", LastSystemError());
        }
        bytes.remove_prefix(written);
    }
}

void TemporaryFile::Close() {
    HANDLE handle = static_cast<HANDLE>(Handle);
    // Cleared before anything can throw, so that the destructor does not close the same handle
    // again.
    Handle = nullptr;
    if (!FlushFileBuffers(handle)) {
        // Taken before CloseHandle, which may overwrite the thread's last error.
        const std::error_code error = LastSystemError();
        CloseHandle(handle);
        Fail(Name, "cannot write", error);
    }
    if (!CloseHandle(handle)) Fail(Name, "cannot write", LastSystemError());
}

std::error_code RenameFile(const fs::path& from, const fs::path& to) {
    // MOVEFILE_WRITE_THROUGH makes the call return only once the move has reached the disk.
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return {};
    }
    return LastSystemError();
}

#else

TemporaryFile::TemporaryFile(const fs::path& target, const TemporaryNameSource& names)
    : Final(target) {
    CheckReplaceable(target);
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        Name = names(target);
        const int fd =
            ::open(Name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            Fd = fd;
            Owned = true;
            return;
        }
        if (errno != EEXIST) break;
    }
    Fail(target, "cannot write", LastSystemError());
}

TemporaryFile::~TemporaryFile() {
    if (Fd >= 0) ::close(Fd);
    if (Owned) ::unlink(Name.c_str());
}

void TemporaryFile::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        // write may take fewer bytes than asked: if 4096 of 10000 go through, the next round
        // starts at the remaining 5904.
        const ssize_t written = ::write(Fd, bytes.data(), bytes.size());
        if (written < 0) {
            // A signal arrived before any byte was written, so the same bytes are tried again.
            if (errno == EINTR) continue;
            Fail(Name, "cannot write", LastSystemError());
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
}

void TemporaryFile::Close() {
    const int fd = Fd;
    // Given up before the calls that can fail: a second close in the destructor could hit a file
    // that has since been given the same number.
    Fd = -1;
    // A full disk may show only at the flush or the close.
    if (::fsync(fd) != 0) {
        const std::error_code error = LastSystemError();
        ::close(fd);
        Fail(Name, "cannot write", error);
    }
    if (::close(fd) != 0) Fail(Name, "cannot write", LastSystemError());
}

std::error_code RenameFile(const fs::path& from, const fs::path& to) {
    if (::rename(from.c_str(), to.c_str()) == 0) return {};
    return LastSystemError();
}

#endif

// Needs Close first, so that the contents are on the disk before the target's name leads to them.
// When the rename fails, Owned is still true and the destructor removes the temporary file.
void TemporaryFile::Commit() {
    if (const std::error_code error = RenameFile(Name, Final)) {
        Fail(Final, "cannot replace", error);
    }
    Owned = false;
}

// For a caller that renames Path() itself; the destructor would otherwise delete by a name that is
// no longer this object's.
void TemporaryFile::Forget() { Owned = false; }

}  // namespace lexivane::files
