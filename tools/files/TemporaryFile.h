// A new file beside the file it will replace. In a folder others can write
// to, a fixed or guessable name lets them plant a link there and have the
// tool write through it; so the name is unpredictable and the file is made
// exclusively, never through a link (O_CREAT|O_EXCL|O_NOFOLLOW, CREATE_NEW
// on Windows). Whatever has not been renamed into place by the time the
// object goes is removed, on every failure path, a full disk included.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <system_error>

namespace lexivane::files {

// Where a temporary file for a target may go: `target` + ".tmp-" + 12
// random letters and digits.
std::filesystem::path UnpredictableNameFor(const std::filesystem::path& target);
// Whether a file name has the form UnpredictableNameFor gives: what an
// interrupted run may have left behind.
bool IsTemporaryName(const std::filesystem::path& fileName);

// Only a file (or a link to one) is replaced: renaming over a FIFO, a
// device or a folder would take its place in the file system, and as root
// over a system's device node. Throws FileFailure ("<target>: cannot
// replace: not a regular file") when anything else has the target's name.
void CheckReplaceable(const std::filesystem::path& target);

// A source of names to try, one a call; replaceable so that tests can put
// something in the way of a name they know.
using TemporaryNameSource = std::function<std::filesystem::path(const std::filesystem::path&)>;

class TemporaryFile {
  public:
    // Creates an empty file for `target` in target's folder, at a name that
    // nothing held before (a name taken by anything, a link included, is
    // left alone and another tried). Throws FileFailure.
    explicit TemporaryFile(const std::filesystem::path& target,
                           const TemporaryNameSource& names = UnpredictableNameFor);
    ~TemporaryFile();

    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::filesystem::path& Path() const { return Name; }
    const std::filesystem::path& Target() const { return Final; }

    // Appends `bytes`; throws FileFailure on any error (a full disk too).
    void Write(std::string_view bytes);
    // Flushes the file to the disk and closes it; throws FileFailure.
    void Close();
    // Renames the closed file over its target. Throws FileFailure; the
    // temporary file is removed then.
    void Commit();
    // The file has been renamed elsewhere (or removed): it is no longer the
    // object's to remove.
    void Forget();

  private:
    std::filesystem::path Final;
    std::filesystem::path Name;
    bool Owned = false;
#ifdef _WIN32
    void* Handle = nullptr;
#else
    int Fd = -1;
#endif
};

// Renames `from` to `to`, replacing whatever file `to` names (atomically on
// POSIX; the link itself when `to` is a link, never its target).
std::error_code RenameFile(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace lexivane::files
