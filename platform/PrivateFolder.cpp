// See PrivateFolder.h.
#include "PrivateFolder.h"

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

namespace lexivane {

bool IsPrivateFolder(const std::filesystem::path& folder) {
    struct stat info {};
    return ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::geteuid() && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

std::optional<std::filesystem::path> UserPrivateFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime && IsPrivateFolder(runtime)) return std::filesystem::path(runtime);
    std::error_code error;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
    if (error) return std::nullopt;
    const std::filesystem::path own = temp / ("lexivane-" + std::to_string(::geteuid()));
    // Made here or by an earlier run; tested either way.
    ::mkdir(own.c_str(), 0700);
    if (!IsPrivateFolder(own)) return std::nullopt;
    return own;
}

bool PeerIsThisUser(int socketDescriptor) {
#if defined(SO_PEERCRED)
    struct ucred peer {};
    socklen_t size = sizeof(peer);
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
