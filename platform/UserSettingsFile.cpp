// See UserSettingsFile.h.
#include "UserSettingsFile.h"

#ifndef _WIN32

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace lexivane {
namespace {

// $HOME when it is an absolute path, else the password database's entry
// (HOME unset, empty or relative, as under some service managers); empty
// when neither gives one.
std::filesystem::path HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir && found->pw_dir[0] == '/') {
        return found->pw_dir;
    }
    return {};
}

}  // namespace

std::filesystem::path UserSettingsFile() {
    std::filesystem::path folder;
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    if (configHome && configHome[0] == '/') {
        folder = configHome;
    } else {
        // A home that is the root folder is none: nothing is written under
        // "/" (as root, /.config).
        const std::filesystem::path home = HomeFolder().lexically_normal();
        if (home.empty() || home == home.root_path()) return {};
        folder = home / ".config";
    }
    return folder.lexically_normal() / "Lexivane" / "Lexivane.conf";
}

}  // namespace lexivane

#endif
