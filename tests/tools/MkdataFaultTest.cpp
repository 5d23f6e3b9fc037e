// lexivane-mkdata run as a program on bad input and bad output folders:
// each failure gives a message naming the file (and the line, for a bad
// word list), a non-zero exit code, and leaves the previous output exactly
// as it was, with no temporary files behind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "TempFolder.h"
#include "ToolsTestSupport.h"

namespace lexivane::tools {
namespace {

namespace fs = std::filesystem;
using support::TempFolder;
using test::Quoted;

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

// Runs the compiler (after the shell commands `prefix`) and returns its
// exit code and what it wrote to stderr.
test::RunResult RunMkdata(const std::string& arguments, const std::string& prefix = "") {
    return test::RunProgram("{ " + prefix + " " + Quoted(Mkdata) + " " + arguments +
                            " 2>&1 >/dev/null; }");
}

class MkdataFaultTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::WriteText(Folder.Path() / "en.txt", "house\thouse\ncat\tcat\n");
        test::WriteText(Folder.Path() / "de.txt", "house\tHaus\ncat\tKatze\n");
        ASSERT_EQ(RunMkdata("--out " + Quoted(Out) + " " + Lists()).exitCode, 0);
        Before = Snapshot(Out);
        ASSERT_EQ(Before.size(), 3u);  // index.img, English.dat, German.dat
    }

    std::string Lists() const {
        return "English=" + Quoted(Folder.Path() / "en.txt") +
               " German=" + Quoted(Folder.Path() / "de.txt");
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
        const test::RunResult run = RunMkdata("--out " + Quoted(Out) + " " + Lists());
        EXPECT_EQ(run.exitCode, ExitInput);
        EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
        EXPECT_EQ(Snapshot(Out), Before);
    }
}

TEST_F(MkdataFaultTest, UnknownOrRepeatedLanguageIsAUsageError) {
    const std::string german = Quoted(Folder.Path() / "de.txt");
    const struct {
        std::string lists;
        std::string message;
    } cases[] = {
        {"Klingon=" + german, "unknown language \"Klingon\""},
        {"German=" + german + " German=" + german, "German given twice"},
    };
    for (const auto& c : cases) {
        const test::RunResult run = RunMkdata("--out " + Quoted(Out) + " " + c.lists);
        EXPECT_EQ(run.exitCode, ExitUsage);
        EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
        EXPECT_EQ(Snapshot(Out), Before);
    }
}

// A folder as a word list read as an empty list, and a FIFO blocked.
TEST_F(MkdataFaultTest, WordListThatIsNoReadableFileIsAFileError) {
    fs::create_directory(Folder.Path() / "folder");
    ASSERT_EQ(::mkfifo((Folder.Path() / "fifo").c_str(), 0600), 0);
    const struct {
        std::string name;
        std::string message;
    } cases[] = {
        {"missing.txt", "missing.txt: cannot open"},
        {"folder", "folder: not a regular file"},
        {"fifo", "fifo: not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const test::RunResult run = RunMkdata("--out " + Quoted(Out) + " English=" +
                                              Quoted(Folder.Path() / c.name),
                                              "timeout 20");
        EXPECT_EQ(run.exitCode, ExitFile);
        EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
        EXPECT_EQ(Snapshot(Out), Before);
    }
}

TEST_F(MkdataFaultTest, OutputFolderThatCannotBeCreated) {
    test::WriteText(Folder.Path() / "plain", "a file, not a folder");
    const test::RunResult run =
        RunMkdata("--out " + Quoted(Folder.Path() / "plain" / "out") + " " + Lists());
    EXPECT_EQ(run.exitCode, ExitFile);
    EXPECT_NE(run.out.find("plain/out: cannot create folder"), std::string::npos) << run.out;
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
    const test::RunResult run = RunMkdata("--out " + Quoted(Out) + " " + Lists());
    EXPECT_EQ(run.exitCode, ExitFile);
    EXPECT_NE(run.out.find("German.dat: cannot replace: not a regular file"), std::string::npos)
        << run.out;
    EXPECT_EQ(Snapshot(Out), Before);
}

// The file size limit stands in for a full disk: writes past it fail as
// they would with ENOSPC once the signal it raises is ignored.
TEST_F(MkdataFaultTest, FullDiskChangesNothingAndLeavesNoTemporaryFile) {
    test::WriteText(Folder.Path() / "de.txt", "house\tHaus\ndog\tHund\n");
    for (const int blocks : {0, 100}) {
        SCOPED_TRACE(blocks);
        const test::RunResult run =
            RunMkdata("--out " + Quoted(Out) + " " + Lists(),
                      "trap '' XFSZ; ulimit -f " + std::to_string(blocks) + ";");
        EXPECT_EQ(run.exitCode, ExitFile);
        EXPECT_NE(run.out.find("cannot write"), std::string::npos) << run.out;
        EXPECT_EQ(Snapshot(Out), Before);
    }
}

TEST_F(MkdataFaultTest, ReadOnlyOutputFolderChangesNothing) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    fs::permissions(Out, fs::perms::owner_read | fs::perms::owner_exec);
    test::WriteText(Folder.Path() / "de.txt", "house\tHaus\ndog\tHund\n");
    const test::RunResult run = RunMkdata("--out " + Quoted(Out) + " " + Lists());
    fs::permissions(Out, fs::perms::owner_all);
    EXPECT_EQ(run.exitCode, ExitFile);
    EXPECT_NE(run.out.find("cannot write"), std::string::npos) << run.out;
    EXPECT_EQ(Snapshot(Out), Before);
}

}  // namespace
}  // namespace lexivane::tools
