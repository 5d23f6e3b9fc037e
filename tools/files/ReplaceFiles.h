// Replacing a set of files that belong together (an index image and the
// files it indexes) all or nothing: mixing new and old ones gives wrong
// answers without an error. Every new file is first written completely
// under a temporary name beside its target; then, target by target, the old
// file is moved aside and the new one renamed in. On any failure every old
// file is put back and every new one removed.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <system_error>
#include <vector>

#include "TemporaryFile.h"

namespace lexivane::files {

struct NewFile {
    std::filesystem::path target;
    std::string_view bytes;
};

using Renamer =
    std::function<std::error_code(const std::filesystem::path&, const std::filesystem::path&)>;

// Throws FileFailure; its message says what failed and what was kept: that
// the previous files are all in place, or which of them could not be put
// back and under which name it remains. `rename` is replaceable so that
// tests can make any one rename fail.
void ReplaceFiles(const std::vector<NewFile>& files, const Renamer& rename = RenameFile);

}  // namespace lexivane::files
