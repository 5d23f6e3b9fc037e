// See PrivateFolder.h.
#include "PrivateFolder.h"

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <iterator>
#include <string>
#include <system_error>

namespace lexivane {

namespace {

namespace fs = std::filesystem;

// Finds a folder that belongs to the current user alone, and tells whether a socket's other end is
// that same user. ChooseFolder tries the runtime, cache and temporary places in that order and
// takes the first that Problem accepts. UserPrivateFolder and PrivateFolderProblem each run the
// whole choice anew and return one half of it, so either call may make folders. IsPrivateFolder
// applies the same test without making anything.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The folder in the user's cache folder, when there is a cache folder.
std::optional<fs::path> CacheFolder() {
    fs::path cache = Variable("XDG_CACHE_HOME");
    // An unset variable gives an empty path, which is not absolute, so it falls back to HOME just
    // as a relative one does.
    if (!cache.is_absolute()) {
        const fs::path home = Variable("HOME");
        if (!home.is_absolute()) return std::nullopt;
        cache = home / ".cache";
    }
    return cache / "lexivane";
}

std::optional<fs::path> TempFolder() {
    std::error_code error;
    const fs::path temp = fs::temp_directory_path(error);
    if (error) return std::nullopt;
    return temp / ("lexivane-" + std::to_string(::geteuid()));
}

// Why `folder`, made if missing, is not this user's private folder; "" when
// it is. A folder made here and one an earlier run made are tested alike.
std::string Problem(const fs::path& folder, bool make) {
    // The results of mkdir are not looked at, because a folder that already exists also makes it
    // fail; the tests below decide. Just one missing parent level is made.
    if (make) {
        ::mkdir(folder.parent_path().c_str(), 0700);  // ~/.cache, when missing
        ::mkdir(folder.c_str(), 0700);
    }
    struct stat info {};
    // lstat does not follow a symbolic link, so a link to a folder is refused by the next test.
    if (::lstat(folder.c_str(), &info) != 0) return folder.native() + " cannot be made";
    if (!S_ISDIR(info.st_mode)) return folder.native() + " is not a folder";
    if (info.st_uid != ::geteuid()) {
        return folder.native() + " belongs to another user";
    }
    // A single permission bit for the group or others is enough to refuse: 0700 passes, 0710 does
    // not.
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        return folder.native() + " is open to other users";
    }
    return "";
}

// The problem is empty exactly when the folder is set.
struct Choice {
    std::optional<fs::path> folder;
    std::string problem;
};

Choice ChooseFolder() {
    Choice choice;
    const fs::path runtime = Variable("XDG_RUNTIME_DIR");
    const std::optional<fs::path> candidates[] = {
        runtime.empty() ? std::nullopt : std::optional<fs::path>(runtime), CacheFolder(),
        TempFolder()};
    for (size_t k = 0; k < std::size(candidates); ++k) {
        if (!candidates[k]) continue;
        // The runtime folder, at index 0, is tested but not made. Each refusal overwrites the one
        // before, so the message left at the end is about the last place tried.
        choice.problem = Problem(*candidates[k], k > 0);
        if (choice.problem.empty()) {
            choice.folder = candidates[k];
            return choice;
        }
    }
    // Still empty here only when all three candidates were skipped.
    if (choice.problem.empty()) choice.problem = "no folder for it";
    return choice;
}

}  // namespace

bool IsPrivateFolder(const std::filesystem::path& folder) { return Problem(folder, false).empty(); }

std::optional<std::filesystem::path> UserPrivateFolder() { return ChooseFolder().folder; }

std::string PrivateFolderProblem() { return ChooseFolder().problem; }

bool PeerIsThisUser(int socketDescriptor) {
#if defined(SO_PEERCRED)
    struct ucred peer {};
    socklen_t size = sizeof(peer);
    // The call writes back how much it filled in; a failed call or a shorter answer counts as
    // another user.
    return ::getsockopt(socketDescriptor, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           size == sizeof(peer) && peer.uid == ::geteuid();
#else
    uid_t uid = 0;
    gid_t gid = 0;
    return ::getpeereid(socketDescriptor, &uid, &gid) == 0 && uid == ::geteuid();
#endif
}

}  // namespace lexivane

#endif
