// One writer at a time in an output folder. Two runs that replace the same
// set of files at once could each rename some of theirs in last and leave
// a set mixed from both, each reporting success; so a run holds the folder
// for as long as it writes there, and a second run is refused at once with
// a message rather than kept waiting without a word.
//
// POSIX locks the folder itself (flock), which leaves no file behind; on
// Windows a hidden lock file opened without sharing stands for it and goes
// with the handle, also when the process is killed.
#pragma once

#include <filesystem>

namespace lexivane::files {

class FolderLock {
  public:
    // Throws FileFailure when another run holds the folder or it cannot be
    // locked.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

  private:
#ifdef _WIN32
    void* Handle = nullptr;
#else
    int Fd = -1;
#endif
};

}  // namespace lexivane::files
