// A folder that only the current user can reach, for what other users must
// neither read nor plant: the lookup channel's socket. It is
// $XDG_RUNTIME_DIR when that is such a folder, else "lexivane" in the
// user's cache folder ($XDG_CACHE_HOME or ~/.cache), which no other user
// can make first, else <temp>/lexivane-<uid>; the last two are made for the
// purpose. A folder that fails the test is refused, never repaired:
// another user may be the one holding it. Not on Windows, where the system
// names such things per user itself.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace lexivane {

// A folder itself (not a link to one), owned by this process's user, with
// no permission for the group or others.
bool IsPrivateFolder(const std::filesystem::path& folder);

// The user's private folder as above; nothing when none will do.
std::optional<std::filesystem::path> UserPrivateFolder();

// Why there is no private folder, naming the last place tried and what is
// wrong with it; "" when there is one.
std::string PrivateFolderProblem();

// Whether the process at the other end of a connected local socket runs as
// this process's user (the credentials the system took at its connect).
bool PeerIsThisUser(int socketDescriptor);

}  // namespace lexivane
