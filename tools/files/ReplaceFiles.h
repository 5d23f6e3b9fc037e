// Replacing a set of files that belong together (an index image and the
// files it indexes) all or nothing: mixing new and old ones gives wrong
// answers without an error.
//
// A run holds the folder (FolderLock) from start to end. It first completes
// what an interrupted run left (ReplaceJournal.h) and removes that run's
// temporary files; then writes every new file completely under a temporary
// name beside its target; then notes the switch in the journal, which is
// the moment the set counts as new; then renames each new file over its
// target, keeping the old one under another name until all are in. Every
// target exists at every instant on POSIX, where the old file is kept by a
// second link and the rename replaces the name in one step; on Windows the
// old file is moved aside first, which a file the window holds open
// allows. On a failure before the switch nothing changes; on a failed
// rename after it every old file is put back. Ctrl-C or a termination
// request is answered between the steps (DeferredInterruption.h).
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <system_error>
#include <vector>

#include "TemporaryFile.h"

namespace lexivane::files {

struct NewFile {
    std::filesystem::path target;  // all targets of a set lie in one folder
    std::string_view bytes;
};

using Renamer =
    std::function<std::error_code(const std::filesystem::path&, const std::filesystem::path&)>;

// Throws FileFailure; its message says what failed and what was kept: that
// the previous files are all in place, or which of them could not be put
// back and under which name it remains. `rename` is replaceable so that
// tests can make any one rename fail, or end the process there.
void ReplaceFiles(const std::vector<NewFile>& files, const Renamer& rename = RenameFile);

class FolderLock;
// The same, for a caller that holds the targets' folder already: a run that
// locks its output folder before its long work, so that a second run is
// refused at once rather than after it.
void ReplaceFiles(const FolderLock& held, const std::vector<NewFile>& files,
                  const Renamer& rename = RenameFile);

}  // namespace lexivane::files
