// See UserSettingsFile.h.
#include "UserSettingsFile.h"

#ifndef _WIN32

#include <cstdlib>

namespace lexivane {

std::filesystem::path UserSettingsFile() {
    std::filesystem::path folder;
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    if (configHome && configHome[0] == '/') {
        folder = configHome;
    } else if (home && home[0] != '\0') {
        folder = std::filesystem::path(home) / ".config";
    } else {
        return {};
    }
    return folder / "Lexivane" / "Lexivane.conf";
}

}  // namespace lexivane

#endif
