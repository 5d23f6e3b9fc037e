// The all-or-nothing replacement of a set of output files: a rename that
// fails at any step leaves every previous file as it was, a previous file
// that cannot go back is named with where it was kept, a full disk leaves
// no temporary file, and a link in place of a target is replaced, never
// written through.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <signal.h>
#include <sys/resource.h>
#endif

#include <filesystem>
#include <map>
#include <string>

#include "FileFailure.h"
#include "ReplaceFiles.h"
#include "TempFolder.h"
#include "ToolsTestSupport.h"

namespace lexivane::files {
namespace {

namespace fs = std::filesystem;
using support::TempFolder;
using tools::test::ReadBytes;
using tools::test::WriteText;

std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const tools::test::Bytes bytes = ReadBytes(entry.path());
        files[entry.path().filename().string()] = std::string(bytes.begin(), bytes.end());
    }
    return files;
}

// A rename that fails on the calls whose numbers (from 0) are in `failing`.
struct FailingRenamer {
    std::vector<int> failing;
    int calls = 0;

    std::error_code operator()(const fs::path& from, const fs::path& to) {
        const int call = calls++;
        for (int f : failing) {
            if (f == call) return std::make_error_code(std::errc::device_or_resource_busy);
        }
        return RenameFile(from, to);
    }
};

class ReplaceFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        WriteText(Folder.Path() / "index.img", "old index");
        WriteText(Folder.Path() / "German.dat", "old German");
        Before = Snapshot(Folder.Path());
    }

    // New index.img and German.dat, and a French.dat that had no old file.
    std::vector<NewFile> NewSet() const {
        return {{Folder.Path() / "index.img", "new index"},
                {Folder.Path() / "French.dat", "new French"},
                {Folder.Path() / "German.dat", "new German"}};
    }

    TempFolder Folder;
    std::map<std::string, std::string> Before;
};

TEST_F(ReplaceFilesTest, ReplacesEveryFileAndLeavesNothingElse) {
    ReplaceFiles(NewSet());
    EXPECT_EQ(Snapshot(Folder.Path()),
              (std::map<std::string, std::string>{{"French.dat", "new French"},
                                                  {"German.dat", "new German"},
                                                  {"index.img", "new index"}}));
}

// Renames in order: index.img aside, in; French.dat in; German.dat aside, in.
TEST_F(ReplaceFilesTest, AFailedRenameAtAnyStepPutsEveryOldFileBack) {
    for (int step = 0; step < 5; ++step) {
        SCOPED_TRACE(step);
        FailingRenamer rename{{step}};
        try {
            ReplaceFiles(NewSet(), std::ref(rename));
            FAIL() << "no failure";
        } catch (const FileFailure& failure) {
            EXPECT_NE(std::string(failure.what()).find("cannot replace"), std::string::npos);
            EXPECT_NE(std::string(failure.what()).find("every previous file was kept"),
                      std::string::npos)
                << failure.what();
        }
        EXPECT_EQ(Snapshot(Folder.Path()), Before);
    }
}

TEST_F(ReplaceFilesTest, APreviousFileThatCannotGoBackIsNamedWithWhereItIsKept) {
    // German.dat's move aside fails (call 3), then putting index.img back
    // (call 4) fails too.
    FailingRenamer rename{{3, 4}};
    std::string message;
    try {
        ReplaceFiles(NewSet(), std::ref(rename));
    } catch (const FileFailure& failure) {
        message = failure.what();
    }
    const std::string kept =
        "could not put back the previous " + (Folder.Path() / "index.img").string() + " (kept as ";
    const size_t at = message.find(kept);
    ASSERT_NE(at, std::string::npos) << message;
    const size_t end = message.find(')', at);
    const fs::path keptAs = message.substr(at + kept.size(), end - at - kept.size());
    EXPECT_EQ(Snapshot(Folder.Path()),
              (std::map<std::string, std::string>{{"German.dat", "old German"},
                                                  {"index.img", "new index"},
                                                  {keptAs.filename().string(), "old index"}}));
}

// Windows has no file size limit to stand in for a full disk, and making
// links there takes a privilege tests do not have.
#ifndef _WIN32
TEST_F(ReplaceFilesTest, AFullDiskLeavesNoTemporaryFile) {
    // The file size limit stands in for a full disk: writes past it fail
    // as they would with ENOSPC, once the signal it raises is ignored.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const sighandler_t handler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::vector<NewFile> files = NewSet();
    const std::string big(10000, 'x');
    files[2].bytes = big;
    EXPECT_THROW(ReplaceFiles(files), FileFailure);
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, handler);
    EXPECT_EQ(Snapshot(Folder.Path()), Before);
}

TEST_F(ReplaceFilesTest, ALinkInPlaceOfATargetIsReplacedNotWrittenThrough) {
    TempFolder elsewhere;
    WriteText(elsewhere.Path() / "victim", "not yours");
    fs::remove(Folder.Path() / "German.dat");
    fs::create_symlink(elsewhere.Path() / "victim", Folder.Path() / "German.dat");
    ReplaceFiles(NewSet());
    EXPECT_FALSE(fs::is_symlink(Folder.Path() / "German.dat"));
    EXPECT_EQ(Snapshot(Folder.Path())["German.dat"], "new German");
    EXPECT_EQ(Snapshot(elsewhere.Path()),
              (std::map<std::string, std::string>{{"victim", "not yours"}}));
}
#endif

TEST(TemporaryFileTest, NamesAreFreshAndBesideTheTarget) {
    TempFolder folder;
    const fs::path target = folder.Path() / "out.txt";
    TemporaryFile first(target);
    TemporaryFile second(target);
    EXPECT_EQ(first.Path().parent_path(), folder.Path());
    EXPECT_NE(first.Path(), second.Path());
    EXPECT_TRUE(fs::is_regular_file(first.Path()));
}

TEST(TemporaryFileTest, AnUncommittedFileIsRemoved) {
    TempFolder folder;
    {
        TemporaryFile file(folder.Path() / "out.txt");
        file.Write("some bytes");
        file.Close();
    }
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

}  // namespace
}  // namespace lexivane::files
