// lexivane-import run as a program on inputs that cannot be read and
// outputs that cannot be written: each gives exit 1 and leaves the previous
// word list exactly as it was, with no temporary file beside it, and the
// output never goes through a link planted beside it.
// The cases run the importer through a POSIX shell and use FIFOs, the
// file size limit and links: they are built on POSIX only.
#ifndef _WIN32
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "ImportTestSupport.h"
#include "TempFolder.h"

namespace lexivane::import {
namespace {

namespace fs = std::filesystem;
using support::TempFolder;

const std::string Import = LEXIVANE_IMPORT_EXE;

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

struct ImportRun {
    int exitCode = -1;
    std::string errors;
};

// Runs `prefix` then the importer through the shell, with a time limit so
// that a blocked read fails the test instead of hanging it.
ImportRun RunImport(const std::string& arguments, const std::string& prefix = "") {
    const std::string command =
        "{ " + prefix + " timeout 20 " + Quoted(Import) + " " + arguments + " 2>&1 >/dev/null; }";
    ImportRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    size_t n = 0;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.errors.append(buffer, n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        files[entry.path().filename().string()] =
            entry.is_regular_file() ? test::ReadFile(entry.path().string()) : "(not a file)";
    }
    return files;
}

class ImportToolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::tie(Index, Dict) = test::WriteDictd(Sources, "eng-deu",
                                                 {
                                                     {"house", "house /hˈaʊs/\nHaus <neut>\n\n"},
                                                     {"cat", "cat /kæt/\nKatze <fem>\n\n"},
                                                 });
        fs::create_directory(OutFolder);
        test::WriteFile(Out, "# an older list\nhouse\tHaus n\n");
        Before = Snapshot(OutFolder);
    }

    std::string Arguments(const std::string& index) const {
        return "freedict " + Quoted(index) + " " + Quoted(Dict) + " " + Quoted(Out);
    }

    TempFolder Sources;
    std::string Index;
    std::string Dict;
    std::string OutFolder = Sources.File("out");
    std::string Out = OutFolder + "/English.txt";
    std::map<std::string, std::string> Before;
};

TEST_F(ImportToolTest, WritesTheListAndNothingElse) {
    const ImportRun run = RunImport(Arguments(Index));
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_NE(test::ReadFile(Out).find("cat\tKatze f\n"), std::string::npos);
    EXPECT_EQ(Snapshot(OutFolder).size(), 1u);
}

// WordNet's counts come with the exception lists; a folder without them is
// a source that cannot be read.
TEST_F(ImportToolTest, AWordNetFolderWithoutItsCountsChangesNothing) {
    const ImportRun run =
        RunImport("--wordnet-counts " + Quoted(Sources.File("none")) + " " + Arguments(Index));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find("noun.exc"), std::string::npos) << run.errors;
    EXPECT_EQ(Snapshot(OutFolder), Before);
}

TEST_F(ImportToolTest, AnInputThatIsNoRegularFileChangesNothing) {
    ASSERT_EQ(::mkfifo(Sources.File("fifo").c_str(), 0600), 0);
    fs::create_directory(Sources.File("folder"));
    for (const std::string name : {"folder", "fifo"}) {
        SCOPED_TRACE(name);
        const ImportRun run = RunImport(Arguments(Sources.File(name)));
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.errors.find(name + ": not a regular file"), std::string::npos) << run.errors;
        EXPECT_EQ(Snapshot(OutFolder), Before);
    }
    const ImportRun run = RunImport("freedict " + Quoted(Index) + " " +
                                    Quoted(Sources.File("fifo")) + " " + Quoted(Out));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(Snapshot(OutFolder), Before);
}

// The file size limit stands in for a full disk: writes past it fail as
// they would with ENOSPC once the signal it raises is ignored.
TEST_F(ImportToolTest, AFullDiskChangesNothingAndLeavesNoTemporaryFile) {
    const ImportRun run = RunImport(Arguments(Index), "trap '' XFSZ; ulimit -f 0;");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find("cannot write"), std::string::npos) << run.errors;
    EXPECT_EQ(Snapshot(OutFolder), Before);
}

// The temporary file had the fixed name OUT.tmp, opened truncating: a link
// planted there had the importer overwrite whatever it pointed to.
TEST_F(ImportToolTest, ALinkPlantedBesideTheOutputIsNotWrittenThrough) {
    test::WriteFile(Sources.File("victim"), "not yours");
    fs::create_symlink(Sources.File("victim"), Out + ".tmp");
    const ImportRun run = RunImport(Arguments(Index));
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(test::ReadFile(Sources.File("victim")), "not yours");
    EXPECT_TRUE(fs::is_symlink(Out + ".tmp"));
    EXPECT_FALSE(fs::is_symlink(Out));
}

// Each of these became a regular file, exit 0; as root, OUT /dev/full
// replaced the system's device node.
TEST_F(ImportToolTest, AnOutputThatIsNoRegularFileIsRefusedAndKept) {
    ASSERT_EQ(::mkfifo(Sources.File("fifo").c_str(), 0600), 0);
    fs::create_symlink("/proc/self/fd/1", Sources.File("to-stdout"));
    fs::create_symlink("/dev/null", Sources.File("to-device"));
    fs::create_directory(Sources.File("folder"));
    for (const std::string name : {"fifo", "to-stdout", "to-device", "folder"}) {
        SCOPED_TRACE(name);
        const std::string out = Sources.File(name);
        const fs::file_type before = fs::symlink_status(out).type();
        const ImportRun run =
            RunImport("freedict " + Quoted(Index) + " " + Quoted(Dict) + " " + Quoted(out));
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.errors.find(name + ": cannot replace: not a regular file"), std::string::npos)
            << run.errors;
        EXPECT_EQ(fs::symlink_status(out).type(), before);
    }
    // A link to a file is replaced by the new list, as any file is.
    fs::create_symlink(Out, Sources.File("to-file"));
    EXPECT_EQ(RunImport("freedict " + Quoted(Index) + " " + Quoted(Dict) + " " +
                        Quoted(Sources.File("to-file")))
                  .exitCode,
              0);
}

// Each --pivot-via begins a pivot and the pivot options after it belong to
// it, so that a label ends the texts of its own pivot; one before any
// -via of its kind, or twice for one pivot, is a usage error. Both pivots
// agree on "dog", which the first, French, labels; one alone shows
// nothing ("bird").
TEST_F(ImportToolTest, PivotOptionsBelongToThePivotBeforeThem) {
    const auto [toFrench, french] =
        test::WriteDictd(Sources, "eng-fra", {{"dog", "dog\nchien\n\n"}});
    const auto [fromFrench, frenchDict] =
        test::WriteDictd(Sources, "fra-deu", {{"chien", "chien\nHund\n\n"}});
    const auto [toItalian, italian] = test::WriteDictd(
        Sources, "eng-ita", {{"bird", "bird\nuccello\n\n"}, {"dog", "dog\ncane\n\n"}});
    const auto [fromItalian, italianDict] = test::WriteDictd(
        Sources, "ita-deu", {{"uccello", "uccello\nVogel\n\n"}, {"cane", "cane\nHund\n\n"}});
    const auto base = [](const std::string& index) {
        return Quoted(index.substr(0, index.size() - std::string(".index").size()));
    };
    const ImportRun run =
        RunImport("--pivot-via " + base(toFrench) + " --pivot-label '[via French]' --pivot " +
                  base(fromFrench) + " --pivot-via " + base(toItalian) + " --pivot " +
                  base(fromItalian) + " --pivot-label '[via Italian]' " + Arguments(Index));
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const std::string list = test::ReadFile(Out);
    EXPECT_NE(list.find("changes.\ncat\tKatze f\ndog\tHund [via French]\n"), std::string::npos)
        << list;

    const struct {
        std::string options;
        std::string message;
    } cases[] = {
        {"--pivot b --pivot-via a", "--pivot comes after the --pivot-via it goes with"},
        {"--pivot-via a --pivot b --pivot c", "--pivot given twice for one pivot"},
        {"--pivot-via a --pivot-label x --pivot-via c --pivot d", "--pivot-via a has no --pivot"},
        {"--pivot-via a --apertium-pivot b",
         "--apertium-pivot comes after the --apertium-pivot-via it goes with"},
        {"--pivot-via a --pivot b --pivot-reversed c",
         "give one dictionary to the target for one pivot"},
        {"--inverse-label x --inverse a", "--inverse-label comes after the --inverse it goes with"},
        {"--apertium-pivot-via a --apertium-pivot b --apertium-pivot-label x "
         "--apertium-pivot-label y",
         "--apertium-pivot-label given twice for one pivot"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        const ImportRun refused = RunImport(c.options + " " + Arguments(Index));
        EXPECT_EQ(refused.exitCode, 2);
        EXPECT_NE(refused.errors.find(c.message), std::string::npos) << refused.errors;
    }
}

// The report goes to standard error; losing it is no success.
TEST_F(ImportToolTest, AReportThatCannotBeWrittenIsAFailure) {
    const std::string command = Quoted(Import) + " " + Arguments(Index) + " 2>/dev/full";
    EXPECT_NE(std::system(command.c_str()), 0);
}

}  // namespace
}  // namespace lexivane::import
#endif
