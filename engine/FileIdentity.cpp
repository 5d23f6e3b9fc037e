// fstat on POSIX, GetFileInformationByHandle on Windows.
#include "FileIdentity.h"

#include <algorithm>

#ifdef _WIN32
#include "WindowsHeaders.h"
#else
#include <sys/stat.h>
#endif

namespace lexivane {
namespace {

using Clock = std::chrono::system_clock;

#ifdef _WIN32

// FILETIME counts 100 ns from 1601; the clock counts from 1970.
Clock::time_point FromFileTime(const FILETIME& time) {
    constexpr int64_t From1601To1970 = 116444736000000000;
    // The high half is widened to 64 bits before the shift, since shifting a 32-bit value by 32 is
    // undefined; halves 1 and 0 give 4294967296 ticks.
    const int64_t ticks =
        static_cast<int64_t>((uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime);
    const std::chrono::duration<int64_t, std::ratio<1, 10000000>> since1970(ticks - From1601To1970);
    // The ticks are signed, so a time before 1970 comes out negative instead of wrapping.
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(since1970));
}

#else

Clock::time_point FromTimespec(const timespec& time) {
    // 5 s and 250000000 ns add up to 5.25 s; the cast is needed because the clock's own tick may
    // be coarser than a nanosecond, and it then drops the rest.
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(
        std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec)));
}

#endif

}  // namespace

#ifdef _WIN32

std::optional<FileIdentity> IdentityOfOpenFile(void* handle) {
    BY_HANDLE_FILE_INFORMATION info;
    // An empty result makes MayHaveChanged() report a change, so a failed query never vouches for
    // kept bytes.
    if (!GetFileInformationByHandle(static_cast<HANDLE>(handle), &info)) return std::nullopt;
    FileIdentity identity;
    identity.volume = info.dwVolumeSerialNumber;
    identity.file = (uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
    identity.size = (uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
    identity.modified = FromFileTime(info.ftLastWriteTime);
    // Repeating the last write keeps the comparison and the maximum in ChangedTooLatelyToTell the
    // same on both systems.
    identity.changed = identity.modified;
    return identity;
}

#else

// The descriptor is only borrowed: it stays open, and its file offset does not move.
std::optional<FileIdentity> IdentityOfOpenFile(int fd) {
    struct stat info;
    if (::fstat(fd, &info) != 0) return std::nullopt;
    FileIdentity identity;
    identity.volume = static_cast<uint64_t>(info.st_dev);
    identity.file = static_cast<uint64_t>(info.st_ino);
    identity.size = static_cast<uint64_t>(info.st_size);
    identity.modified = FromTimespec(info.st_mtim);
    identity.changed = FromTimespec(info.st_ctim);
    return identity;
}

#endif

bool ChangedTooLatelyToTell(const FileIdentity& identity) {
    const Clock::time_point latest = std::max(identity.modified, identity.changed);
    // The difference is signed: a time 10 s ahead of the clock gives -10 s, which is below the
    // tick and so counts as too late.
    return Clock::now() - latest < TimestampTick;
}

}  // namespace lexivane
