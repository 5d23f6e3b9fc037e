// The all-or-nothing replacement of a set of output files: a rename that
// fails at any step leaves every previous file as it was, a previous file
// that cannot go back is named with where it was kept, a full disk leaves
// no temporary file, and a link in place of a target is replaced, never
// written through; a run killed or asked to end mid-way leaves a whole set
// (completed by the next run) and no leftovers, one run holds the folder at
// a time, and nothing but a file is ever replaced.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <string>

#include "FileFailure.h"
#include "FolderLock.h"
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

// Renames in order: index.img in, French.dat in, German.dat in (an old file
// is kept by a second link, or moved aside on Windows, before its rename).
TEST_F(ReplaceFilesTest, AFailedRenameAtAnyStepPutsEveryOldFileBack) {
    for (int step = 0; step < 3; ++step) {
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
    // German.dat's rename in fails (call 2); German.dat goes back (call 3),
    // but putting index.img back (call 4) fails.
    FailingRenamer rename{{2, 4}};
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

// Everything but the files of the set: what a run must not leave behind.
bool OnlyTheSet(const std::map<std::string, std::string>& files) {
    for (const auto& [name, bytes] : files) {
        if (name != "index.img" && name != "French.dat" && name != "German.dat") return false;
    }
    return true;
}

// A run killed at its 4th rename left German.dat missing, the new index
// beside old definitions files and temporary files that no later run
// removed. Now every target is there at every instant, and the next run
// completes the set the killed one had switched to.
TEST_F(ReplaceFilesTest, AKilledRunLeavesEveryTargetAndTheNextRunCompletesItsSet) {
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        SetUp();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int calls = 0;
            ReplaceFiles(NewSet(), [&](const fs::path& from, const fs::path& to) {
                if (calls++ == step) raise(SIGKILL);
                return RenameFile(from, to);
            });
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        const std::map<std::string, std::string> killed = Snapshot(Folder.Path());
        EXPECT_TRUE(killed.count("index.img") && killed.count("German.dat"));

        ReplaceFiles({{Folder.Path() / "index.img", "third index"}});
        EXPECT_EQ(Snapshot(Folder.Path()),
                  (std::map<std::string, std::string>{{"French.dat", "new French"},
                                                      {"German.dat", "new German"},
                                                      {"index.img", "third index"}}));
        fs::remove(Folder.Path() / "French.dat");
    }
}

// Ctrl-C or a termination request during the switch is answered once the
// set is whole, by ending as the signal ends a program.
TEST_F(ReplaceFilesTest, ATerminationRequestDuringTheSwitchEndsWithAWholeSet) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int calls = 0;
        ReplaceFiles(NewSet(), [&](const fs::path& from, const fs::path& to) {
            if (calls++ == 1) raise(SIGTERM);
            return RenameFile(from, to);
        });
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    EXPECT_EQ(Snapshot(Folder.Path()),
              (std::map<std::string, std::string>{{"French.dat", "new French"},
                                                  {"German.dat", "new German"},
                                                  {"index.img", "new index"}}));
}

// Temporary files of an earlier run that was killed before its switch.
TEST_F(ReplaceFilesTest, LeftoversOfAnEarlierRunAreRemoved) {
    WriteText(Folder.Path() / "German.dat.tmp-abcdefghijkl", "half a German");
    WriteText(Folder.Path() / ".lexivane-replace.tmp-0123456789ab", "half a note");
    ReplaceFiles(NewSet());
    EXPECT_TRUE(OnlyTheSet(Snapshot(Folder.Path())));
}

// A note planted or damaged in the folder is no order to follow: the run
// fails with the note's "damaged" message and changes nothing, in the
// folder or beside it, whatever a careless replay would have renamed.
TEST(ReplaceJournalTest, ADamagedNoteChangesNothingAndIsReported) {
    const std::string header = "lexivane replace 1\n";
    const struct {
        const char* name;
        std::string note;
    } cases[] = {
        {"no header", "index.img\tGerman.dat\t\nend\n"},
        {"no end line", header + "index.img\tGerman.dat\t\n"},
        {"a name with /", header + "../beside.txt\tGerman.dat\t\nend\n"},
        {"a name with \\", header + "..\\beside.txt\tGerman.dat\t\nend\n"},
        {"the name ..", header + "index.img\t..\t\nend\n"},
        {"the name .", header + ".\tGerman.dat\t\nend\n"},
        {"an aside of ..", header + "index.img\tGerman.dat\t..\nend\n"},
        {"an empty target", header + "\tGerman.dat\t\nend\n"},
        {"a lone tab", header + "\t\nend\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder parent;
        const fs::path folder = parent.Path() / "out";
        fs::create_directories(folder);
        WriteText(folder / "index.img", "old index");
        WriteText(folder / "German.dat", "old German");
        WriteText(folder / ".lexivane-replace", c.note);
        WriteText(parent.Path() / "beside.txt", "beside");
        const auto before = Snapshot(folder);
        try {
            ReplaceFiles({{folder / "index.img", "new index"}});
            ADD_FAILURE() << "no failure";
        } catch (const FileFailure& failure) {
            EXPECT_NE(std::string(failure.what()).find("damaged note of an interrupted run"),
                      std::string::npos)
                << failure.what();
        }
        EXPECT_EQ(Snapshot(folder), before);
        const tools::test::Bytes beside = ReadBytes(parent.Path() / "beside.txt");
        EXPECT_EQ(std::string(beside.begin(), beside.end()), "beside");
    }
}

// Two runs at once ended with the index of one and the definitions files
// of the other, both reporting success.
TEST_F(ReplaceFilesTest, ASecondRunIsRefusedWhileTheFolderIsHeld) {
    const FolderLock held(Folder.Path());
    try {
        ReplaceFiles(NewSet());
        FAIL() << "no failure";
    } catch (const FileFailure& failure) {
        EXPECT_NE(std::string(failure.what()).find("another run is writing there"),
                  std::string::npos)
            << failure.what();
    }
    EXPECT_EQ(Snapshot(Folder.Path()), Before);
}

// A FIFO, a device or a folder at an output's name took the new file's
// place (as root, over a system device).
TEST(TemporaryFileTest, ATargetThatIsNoRegularFileIsRefusedAndKept) {
    TempFolder folder;
    ASSERT_EQ(::mkfifo((folder.Path() / "fifo").c_str(), 0600), 0);
    fs::create_symlink("/dev/null", folder.Path() / "to-device");
    fs::create_symlink(folder.Path() / "fifo", folder.Path() / "to-fifo");
    fs::create_directory(folder.Path() / "folder");
    for (const char* name : {"fifo", "to-device", "to-fifo", "folder"}) {
        SCOPED_TRACE(name);
        const fs::path target = folder.Path() / name;
        const fs::file_type before = fs::symlink_status(target).type();
        try {
            ReplaceFiles({{target, "new"}});
            ADD_FAILURE() << "not refused";
        } catch (const FileFailure& failure) {
            EXPECT_NE(std::string(failure.what()).find("cannot replace: not a regular file"),
                      std::string::npos)
                << failure.what();
        }
        EXPECT_EQ(fs::symlink_status(target).type(), before);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 4);
}

// The names are random, so no test could see whether the file was opened
// exclusively and without following a link; a name source the test
// chooses can.
TEST(TemporaryFileTest, AnythingPlantedAtItsNameIsLeftAlone) {
    TempFolder folder, elsewhere;
    const fs::path planted = folder.Path() / "out.txt.planted";
    const fs::path victim = elsewhere.Path() / "victim";
    WriteText(victim, "not yours");
    const std::function<void()> plant[] = {
        [&] { WriteText(planted, "not yours"); },
        [&] { fs::create_symlink(victim, planted); },
        [&] { fs::create_symlink(elsewhere.Path() / "dangling", planted); },
    };
    for (size_t k = 0; k < std::size(plant); ++k) {
        SCOPED_TRACE(k);
        plant[k]();
        const fs::file_type type = fs::symlink_status(planted).type();
        // The planted name first, then a free one.
        int calls = 0;
        {
            TemporaryFile file(folder.Path() / "out.txt", [&](const fs::path& target) {
                return calls++ == 0 ? planted : fs::path(target.string() + ".free");
            });
            file.Write("new bytes");
            file.Close();
            EXPECT_EQ(file.Path(), folder.Path() / "out.txt.free");
        }
        // Only the planted name: creation fails.
        EXPECT_THROW(
            TemporaryFile(folder.Path() / "out.txt", [&](const fs::path&) { return planted; }),
            FileFailure);
        EXPECT_EQ(fs::symlink_status(planted).type(), type);
        EXPECT_FALSE(fs::exists(elsewhere.Path() / "dangling"));
        EXPECT_EQ(Snapshot(elsewhere.Path())["victim"], "not yours");
        if (type == fs::file_type::regular) {
            EXPECT_EQ(Snapshot(folder.Path())[planted.filename().string()], "not yours");
        }
        fs::remove(planted);
    }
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
