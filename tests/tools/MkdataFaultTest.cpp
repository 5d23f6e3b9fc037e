// lexivane-mkdata run as a program on bad input and bad output folders:
// each failure gives a message naming the file (and the line, for a bad
// word list), a non-zero exit code, and leaves the previous output exactly
// as it was, with no temporary files behind.
#include <gtest/gtest.h>

#ifdef _WIN32
#include "WindowsHeaders.h"
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "FileStream.h"
#include "TempFolder.h"
#include "ToolsTestSupport.h"

namespace lexivane::tools {
namespace {

namespace fs = std::filesystem;
using support::TempFolder;
using test::Arg;
using Args = std::vector<std::string>;

const std::string Mkdata = LEXIVANE_MKDATA_EXE;

constexpr int ExitInput = 1;
constexpr int ExitUsage = 2;
constexpr int ExitFile = 3;

// Every file of a folder with its contents, to compare before and after.
std::map<std::string, test::Bytes> Snapshot(const fs::path& folder) {
    std::map<std::string, test::Bytes> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        files[entry.path().filename().string()] =
            entry.is_regular_file() ? test::ReadBytes(entry.path()) : test::Bytes{};
    }
    return files;
}

// Runs the compiler and returns its exit code and what it wrote to stderr.
test::RunResult RunMkdata(const Args& arguments) {
    test::RunResult run = test::RunProgram(Mkdata, arguments);
    run.out = run.err;
    return run;
}

Args With(Args first, const Args& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

#ifndef _WIN32
// Runs the compiler after the shell commands `prefix` (a limit, a trap);
// the arguments still go to it as a vector. Its standard error goes
// through a pipe, which no file size limit stops.
test::RunResult RunMkdataAfter(const std::string& prefix, const Args& arguments) {
    const std::string script =
        "set -o pipefail; (" + prefix + " \"$0\" \"$@\") 2>&1 >/dev/null | cat >&2";
    test::RunResult run = test::RunProgram("/bin/bash", With({"-c", script, Mkdata}, arguments));
    run.out = run.err;
    return run;
}
#endif

class MkdataFaultTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::WriteText(Folder.Path() / "en.txt", "house\thouse\ncat\tcat\n");
        test::WriteText(Folder.Path() / "de.txt", "house\tHaus\ncat\tKatze\n");
        ASSERT_EQ(RunMkdata(With({"--out", Arg(Out)}, Lists())).exitCode, 0);
        Before = Snapshot(Out);
        // index.img, BaseForms.keys, and English and German .dat and .keys
        ASSERT_EQ(Before.size(), 6u);
    }

    Args Lists() const {
        return {"English=" + Arg(Folder.Path() / "en.txt"),
                "German=" + Arg(Folder.Path() / "de.txt")};
    }

    TempFolder Folder;
    fs::path Out = Folder.Path() / "out";
    std::map<std::string, test::Bytes> Before;
};

TEST_F(MkdataFaultTest, BadWordListNamesFileAndLineAndChangesNothing) {
    const struct {
        std::string line;
        std::string message;
    } cases[] = {
        {"bad\xC3(utf8\tx", "de.txt:2: not valid UTF-8"},
        {"no tab here", "de.txt:2: missing tab between headword and translation"},
        {std::string(256, 'h') + "\tx", "de.txt:2: headword of 256 characters"},
        {"\xCE\xB1lpha\tx", "de.txt:2: headword character U+03B1 is not in Windows-1252"},
        {"alpha\t\xCE\xB1", "de.txt:2: translation character U+03B1 cannot be stored"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        test::WriteText(Folder.Path() / "de.txt", "house\tHaus\n" + c.line + "\ndog\tHund\n");
        const test::RunResult run = RunMkdata(With({"--out", Arg(Out)}, Lists()));
        EXPECT_EQ(run.exitCode, ExitInput);
        EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
        EXPECT_EQ(Snapshot(Out), Before);
    }
}

TEST_F(MkdataFaultTest, UnknownOrRepeatedLanguageIsAUsageError) {
    const std::string german = Arg(Folder.Path() / "de.txt");
    const struct {
        Args lists;
        std::string message;
    } cases[] = {
        {{"Klingon=" + german}, "unknown language \"Klingon\""},
        {{"German=" + german, "German=" + german}, "German given twice"},
    };
    for (const auto& c : cases) {
        const test::RunResult run = RunMkdata(With({"--out", Arg(Out)}, c.lists));
        EXPECT_EQ(run.exitCode, ExitUsage);
        EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
        EXPECT_EQ(Snapshot(Out), Before);
    }
}

TEST_F(MkdataFaultTest, MissingWordListIsAFileError) {
    const test::RunResult run =
        RunMkdata({"--out", Arg(Out), "English=" + Arg(Folder.Path() / "missing.txt")});
    EXPECT_EQ(run.exitCode, ExitFile);
    EXPECT_NE(run.out.find("missing.txt: cannot open"), std::string::npos) << run.out;
    EXPECT_EQ(Snapshot(Out), Before);
}

#ifndef _WIN32
// A folder as a word list read as an empty list, and a FIFO blocked.
TEST_F(MkdataFaultTest, WordListThatIsNoReadableFileIsAFileError) {
    fs::create_directory(Folder.Path() / "folder");
    ASSERT_EQ(::mkfifo((Folder.Path() / "fifo").c_str(), 0600), 0);
    const struct {
        std::string name;
        std::string message;
    } cases[] = {
        {"folder", "folder: not a regular file"},
        {"fifo", "fifo: not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const test::RunResult run = RunMkdataAfter(
            "timeout 20", {"--out", Arg(Out), "English=" + Arg(Folder.Path() / c.name)});
        EXPECT_EQ(run.exitCode, ExitFile);
        EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
        EXPECT_EQ(Snapshot(Out), Before);
    }
}
#endif

TEST_F(MkdataFaultTest, OutputFolderThatCannotBeCreated) {
    test::WriteText(Folder.Path() / "plain", "a file, not a folder");
    const fs::path out = Folder.Path() / "plain" / "out";
    const test::RunResult run = RunMkdata(With({"--out", Arg(out)}, Lists()));
    EXPECT_EQ(run.exitCode, ExitFile);
    EXPECT_NE(run.out.find(Arg(out) + ": cannot create folder"), std::string::npos) << run.out;
}

// Folder and word-list names outside ASCII reach the compiler intact.
// (Windows gave it its arguments in the ANSI code page.)
TEST_F(MkdataFaultTest, NamesOutsideAsciiAreUsedAsGiven) {
    const fs::path named = Folder.Path() / fs::path(u8"Wörter \u03bb");
    fs::create_directories(named);
    fs::copy_file(Folder.Path() / "de.txt", named / fs::path(u8"deutsch \u00e9.txt"));
    const fs::path out = Folder.Path() / fs::path(u8"Daten \u03bb \u00e9");
    const test::RunResult run =
        RunMkdata({"--out", Arg(out), "German=" + Arg(named / fs::path(u8"deutsch \u00e9.txt"))});
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(test::ReadBytes(out / "German.dat"), Before["German.dat"]);
}

// Found while writing these tests: the index image was renamed
// into place before the rename of German.dat failed, so the old
// definitions files were left beside a new index image; and the message
// ended in "Success", the outcome of the clean-up rather than the rename.
TEST_F(MkdataFaultTest, FolderInPlaceOfAnOutputFileChangesNothing) {
    fs::remove(Out / "German.dat");
    fs::create_directories(Out / "German.dat" / "inside");
    Before = Snapshot(Out);
    test::WriteText(Folder.Path() / "de.txt", "house\tHaus\ndog\tHund\n");
    const test::RunResult run = RunMkdata(With({"--out", Arg(Out)}, Lists()));
    EXPECT_EQ(run.exitCode, ExitFile);
    EXPECT_NE(run.out.find("German.dat: cannot replace: not a regular file"), std::string::npos)
        << run.out;
    EXPECT_EQ(Snapshot(Out), Before);
}

#ifndef _WIN32
// The file size limit stands in for a full disk: writes past it fail as
// they would with ENOSPC once the signal it raises is ignored.
TEST_F(MkdataFaultTest, FullDiskChangesNothingAndLeavesNoTemporaryFile) {
    test::WriteText(Folder.Path() / "de.txt", "house\tHaus\ndog\tHund\n");
    for (const int blocks : {0, 50}) {  // bash counts 1024-byte blocks
        SCOPED_TRACE(blocks);
        const test::RunResult run =
            RunMkdataAfter("trap '' XFSZ; ulimit -f " + std::to_string(blocks) + ";",
                           With({"--out", Arg(Out)}, Lists()));
        EXPECT_EQ(run.exitCode, ExitFile);
        EXPECT_NE(run.out.find("cannot write"), std::string::npos) << run.out;
        EXPECT_EQ(Snapshot(Out), Before);
    }
}

// Windows has no read-only folder that stops a program from writing into
// it; a file held open there stands in for it (below).
TEST_F(MkdataFaultTest, ReadOnlyOutputFolderChangesNothing) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    fs::permissions(Out, fs::perms::owner_read | fs::perms::owner_exec);
    test::WriteText(Folder.Path() / "de.txt", "house\tHaus\ndog\tHund\n");
    const test::RunResult run = RunMkdata(With({"--out", Arg(Out)}, Lists()));
    fs::permissions(Out, fs::perms::owner_all);
    EXPECT_EQ(run.exitCode, ExitFile);
    EXPECT_NE(run.out.find("cannot write"), std::string::npos) << run.out;
    EXPECT_EQ(Snapshot(Out), Before);
}
#endif

#ifdef _WIN32
// On Windows a file open in another program may refuse to be replaced.
// The compiler either replaces the whole set or fails with a message and
// leaves every old file as it was: never new and old files side by side.

// The window holds the definitions file open (sharing reads, writes and
// deletion) the whole time it runs.
TEST_F(MkdataFaultTest, DefinitionsFileOpenInTheWindowIsReplacedWholeOrNotAtAll) {
    test::WriteText(Folder.Path() / "de.txt", "house\tHaus\ndog\tHund\n");
    TempFolder expected;
    ASSERT_EQ(RunMkdata(With({"--out", Arg(expected.Path())}, Lists())).exitCode, 0);
    const std::map<std::string, test::Bytes> after = Snapshot(expected.Path());
    test::RunResult run;
    {
        TReadOnlyFileStream window(Out / "German.dat");
        run = RunMkdata(With({"--out", Arg(Out)}, Lists()));
    }
    if (run.exitCode == 0) {
        EXPECT_EQ(Snapshot(Out), after);
    } else {
        EXPECT_EQ(run.exitCode, ExitFile);
        EXPECT_NE(run.out.find("German.dat: cannot replace"), std::string::npos) << run.out;
        EXPECT_EQ(Snapshot(Out), Before);
    }
}

// Another program holds it without sharing anything (share mode 0).
TEST_F(MkdataFaultTest, DefinitionsFileHeldWithoutSharingChangesNothing) {
    test::WriteText(Folder.Path() / "de.txt", "house\tHaus\ndog\tHund\n");
    HANDLE held = CreateFileW((Out / "German.dat").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const test::RunResult run = RunMkdata(With({"--out", Arg(Out)}, Lists()));
    CloseHandle(held);
    EXPECT_EQ(run.exitCode, ExitFile);
    EXPECT_NE(run.out.find("German.dat: cannot replace"), std::string::npos) << run.out;
    EXPECT_EQ(Snapshot(Out), Before);
}
#endif

}  // namespace
}  // namespace lexivane::tools
