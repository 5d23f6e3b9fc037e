// What tells one state of an open file from another without reading it:
// where it lives, its size and its times, as the system keeps them. A write,
// a truncation or a rename of another file over its name changes at least
// one of them.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace lexivane {

struct FileIdentity {
    uint64_t volume = 0;  // device (POSIX) or volume serial number (Windows)
    uint64_t file = 0;    // inode or file index
    uint64_t size = 0;
    std::chrono::system_clock::time_point modified;
    // The status change time (POSIX ctime), which also moves when a write
    // sets the modification time back; Windows has only the last write.
    std::chrono::system_clock::time_point changed;

    bool operator==(const FileIdentity&) const = default;
};

// The identity of an open file, or nothing when the system cannot say.
#ifdef _WIN32
std::optional<FileIdentity> IdentityOfOpenFile(void* handle);
#else
std::optional<FileIdentity> IdentityOfOpenFile(int fd);
#endif

// Longer than the coarsest tick of the clock a file system stamps changes
// with (kernel ticks of a few milliseconds, two seconds on FAT): two writes
// inside one tick leave the same times behind.
inline constexpr std::chrono::seconds TimestampTick{3};

// Whether the file changed less than a tick ago, or its times lie ahead of
// the clock (a clock set back, a file from another machine): a change still
// to come could then leave the same identity behind.
bool ChangedTooLatelyToTell(const FileIdentity& identity);

}  // namespace lexivane
