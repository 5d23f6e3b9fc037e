// Where lexivane-lookup finds the definitions files that --lang names: the
// Files folder beside the program, as in the build folder and in a Windows
// installation; failing that, for the copy installed on the PATH in bin/,
// the installed window's own folder (LEXIVANE_INSTALLED_FILES, relative to
// the program's folder, which ProgramFolder.h finds).
#pragma once

#include <filesystem>

namespace lexivane::tools {

// The data folder for a program in programFolder: Files/ beside it when it
// is a folder, else the installed folder when that is one, else Files/
// beside it (which then names the folder in error messages).
std::filesystem::path DataFolder(const std::filesystem::path& programFolder);

}  // namespace lexivane::tools
