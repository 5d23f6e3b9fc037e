// See DataFolder.h.
#include "DataFolder.h"

namespace lexivane::tools {

namespace fs = std::filesystem;

// With an error_code, is_directory returns false instead of throwing, so a folder that can't be
// examined counts as absent and the next choice applies.
fs::path DataFolder(const fs::path& programFolder) {
    const fs::path beside = programFolder / "Files";
    const fs::path installed = (programFolder / LEXIVANE_INSTALLED_FILES).lexically_normal();
    std::error_code error;
    if (fs::is_directory(beside, error)) return beside;
    if (fs::is_directory(installed, error)) return installed;
    return beside;
}

}  // namespace lexivane::tools
