// The user's private folder: which folders count as private (a link, a
// folder others may enter, another user's folder do not), the fall-backs
// when $XDG_RUNTIME_DIR will not do and why none will, and the peer of a
// local socket.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "PrivateFolder.h"
#include "TempFolder.h"

namespace lexivane {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one scope.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, const std::string& value) : name(name) {
        if (const char* old = std::getenv(name)) before = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() {
        if (before) {
            ::setenv(name, before->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }

  private:
    const char* name;
    std::optional<std::string> before;
};

fs::path Folder(const support::TempFolder& temp, const char* name, mode_t mode) {
    const fs::path folder = temp.Path() / name;
    fs::create_directory(folder);
    ::chmod(folder.c_str(), mode);
    return folder;
}

TEST(PrivateFolderTest, OnlyAFolderOfThisUserThatNoOneElseMayEnter) {
    support::TempFolder temp;
    EXPECT_TRUE(IsPrivateFolder(Folder(temp, "private", 0700)));
    EXPECT_FALSE(IsPrivateFolder(Folder(temp, "group", 0750)));
    EXPECT_FALSE(IsPrivateFolder(Folder(temp, "others", 0701)));
    fs::create_directory_symlink(temp.Path() / "private", temp.Path() / "link");
    EXPECT_FALSE(IsPrivateFolder(temp.Path() / "link"));
    EXPECT_FALSE(IsPrivateFolder(temp.Path() / "missing"));
    const fs::path file = temp.Path() / "file";
    ::close(::open(file.c_str(), O_CREAT | O_WRONLY, 0600));
    EXPECT_FALSE(IsPrivateFolder(file));
    if (::geteuid() == 0) {
        // Another user's folder, however closed.
        const fs::path theirs = Folder(temp, "theirs", 0700);
        ASSERT_EQ(::chown(theirs.c_str(), 65534, 65534), 0);
        EXPECT_FALSE(IsPrivateFolder(theirs));
    }
}

TEST(PrivateFolderTest, RuntimeFolderElseOneOfItsOwnInTheCacheElseInTemp) {
    support::TempFolder temp;
    const fs::path runtime = Folder(temp, "runtime", 0700);
    const fs::path scratch = Folder(temp, "tmp", 0777);
    const fs::path cache = Folder(temp, "home", 0755) / ".cache";
    ScopedVariable tmpdir("TMPDIR", scratch.string());
    ScopedVariable home("HOME", (temp.Path() / "home").string());
    ScopedVariable noCache("XDG_CACHE_HOME", "");
    {
        ScopedVariable xdg("XDG_RUNTIME_DIR", runtime.string());
        EXPECT_EQ(UserPrivateFolder(), runtime);
        EXPECT_EQ(PrivateFolderProblem(), "");
    }
    // Made with the cache folder itself, which the home lacked.
    for (const char* unfit : {"", "/nonexistent/runtime"}) {
        ScopedVariable xdg("XDG_RUNTIME_DIR", unfit);
        EXPECT_EQ(UserPrivateFolder(), cache / "lexivane") << unfit;
    }
    EXPECT_EQ(fs::status(cache / "lexivane").permissions(), fs::perms(0700));
    // Without a cache folder (no home), one of its own in the temporary folder.
    ScopedVariable noHome("HOME", "relative");
    const fs::path own = scratch / ("lexivane-" + std::to_string(::geteuid()));
    ::chmod(runtime.c_str(), 0755);
    ScopedVariable xdg("XDG_RUNTIME_DIR", runtime.string());
    EXPECT_EQ(UserPrivateFolder(), own);
    // A folder of that name that someone opened up is refused, not
    // repaired, and the refusal says why.
    ::chmod(own.c_str(), 0755);
    EXPECT_EQ(UserPrivateFolder(), std::nullopt);
    EXPECT_EQ(PrivateFolderProblem(), own.string() + " is open to other users");
    EXPECT_EQ(fs::status(own).permissions(), fs::perms(0755));
}

// Another user who makes <temp>/lexivane-<uid> first (a folder of theirs, a
// link, a file) cannot take the channel's place: the cache folder, which
// they cannot write, comes before it. Without one, the refusal says why.
TEST(PrivateFolderTest, APlaceTakenInTempIsPassedByAndNamed) {
    if (::geteuid() != 0) GTEST_SKIP() << "another user's folder needs root to make";
    const struct {
        const char* name;
        void (*plant)(const fs::path&);
        const char* problem;
    } cases[] = {
        {"their folder",
         [](const fs::path& at) {
             fs::create_directory(at);
             ::chmod(at.c_str(), 0777);
             ASSERT_EQ(::chown(at.c_str(), 65534, 65534), 0);
         },
         " belongs to another user"},
        {"a link", [](const fs::path& at) { fs::create_directory_symlink("/", at); },
         " is not a folder"},
        {"a file",
         [](const fs::path& at) { ::close(::open(at.c_str(), O_CREAT | O_WRONLY, 0666)); },
         " is not a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        support::TempFolder temp;
        const fs::path scratch = Folder(temp, "tmp", 0777);
        const fs::path own = scratch / ("lexivane-" + std::to_string(::geteuid()));
        c.plant(own);
        ScopedVariable tmpdir("TMPDIR", scratch.string());
        ScopedVariable xdg("XDG_RUNTIME_DIR", "");
        ScopedVariable cache("XDG_CACHE_HOME", (temp.Path() / "cache").string());
        EXPECT_EQ(UserPrivateFolder(), temp.Path() / "cache" / "lexivane");
        ScopedVariable noCache("XDG_CACHE_HOME", "");
        ScopedVariable noHome("HOME", "");
        EXPECT_EQ(UserPrivateFolder(), std::nullopt);
        EXPECT_EQ(PrivateFolderProblem(), own.string() + c.problem);
    }
}

// One byte carrying one file descriptor from one process to another.
struct DescriptorMessage {
    char byte = 0;
    iovec data{&byte, 1};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr message{};

    DescriptorMessage() {
        message.msg_iov = &data;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof(control);
    }
    DescriptorMessage(const DescriptorMessage&) = delete;
    DescriptorMessage& operator=(const DescriptorMessage&) = delete;

    void Put(int descriptor) {
        cmsghdr* header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = SOL_SOCKET;
        header->cmsg_type = SCM_RIGHTS;
        header->cmsg_len = CMSG_LEN(sizeof(int));
        std::memcpy(CMSG_DATA(header), &descriptor, sizeof(int));
    }
    int Get() const {
        int descriptor = -1;
        std::memcpy(&descriptor, CMSG_DATA(CMSG_FIRSTHDR(&message)), sizeof(int));
        return descriptor;
    }
};

TEST(PrivateFolderTest, PeerOfALocalSocket) {
    int ends[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    EXPECT_TRUE(PeerIsThisUser(ends[0]));
    ::close(ends[0]);
    ::close(ends[1]);
    // Not a socket at all.
    EXPECT_FALSE(PeerIsThisUser(-1));
    if (::geteuid() != 0) GTEST_SKIP() << "another user's peer needs root to make";
    // The system takes the credentials at the connect: a child that runs as
    // another user makes the pair.
    int pipeEnds[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pipeEnds), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        int theirs[2];
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(1);
        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, theirs) != 0) ::_exit(1);
        DescriptorMessage handed;
        handed.Put(theirs[0]);
        ::_exit(::sendmsg(pipeEnds[1], &handed.message, 0) == 1 ? 0 : 1);
    }
    DescriptorMessage handed;
    ASSERT_EQ(::recvmsg(pipeEnds[0], &handed.message, 0), 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_EQ(status, 0);
    const int received = handed.Get();
    EXPECT_FALSE(PeerIsThisUser(received));
    ::close(received);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
}

}  // namespace
}  // namespace lexivane
