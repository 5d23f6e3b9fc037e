// Every tool run with its standard output or error on a full device or
// closed: the text is lost, so the tool must not report success. The cases
// use the shell's redirections and /dev/full: POSIX only.
#ifndef _WIN32
#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "ToolMain.h"
#include "ToolsTestSupport.h"

namespace lexivane::tools {
namespace {

using support::TempFolder;
using test::Arg;

// Runs `command` (with $0 the tool) through bash and returns its exit code.
int RunWithRedirection(const std::string& tool, const std::string& command) {
    return test::RunProgram("/bin/bash", {"-c", command, tool}).exitCode;
}

TEST(ToolMainTest, LostOutputIsNeverSuccess) {
    TempFolder folder;
    test::WriteText(folder.Path() / "en.txt", "house\thouse\n");
    const std::string compile =
        "--out " + Arg(folder.Path() / "out") + " English=" + Arg(folder.Path() / "en.txt");
    const struct {
        std::string tool;
        std::string command;
        int exitCode;
    } cases[] = {
        {LEXIVANE_MKDATA_EXE, "\"$0\" " + compile + " >/dev/full", 3},
        {LEXIVANE_MKDATA_EXE, "\"$0\" " + compile + " >&-", 3},
        {LEXIVANE_MKDATA_EXE, "\"$0\" --help >/dev/full", 3},
        {LEXIVANE_MKDATA_EXE, "\"$0\" --out 2>/dev/full", 3},
        {LEXIVANE_IMPORT_EXE, "\"$0\" --help >/dev/full", 1},
        {LEXIVANE_IMPORT_EXE, "\"$0\" --version >&-", 1},
        {LEXIVANE_LOOKUP_EXE, "\"$0\" --help >/dev/full", 5},
        {LEXIVANE_COVERAGE_EXE, "\"$0\" --help >/dev/full", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool + " " + c.command);
        EXPECT_EQ(RunWithRedirection(c.tool, c.command), c.exitCode);
    }
}

// With standard output closed, the first file the compiler opens would
// take its number; the report must not land in an output file.
TEST(ToolMainTest, ClosedOutputLeavesOutputFilesClean) {
    TempFolder folder;
    test::WriteText(folder.Path() / "en.txt", "house\thouse\n");
    const std::string out = Arg(folder.Path() / "out");
    const std::string list = "English=" + Arg(folder.Path() / "en.txt");
    ASSERT_EQ(RunWithRedirection(LEXIVANE_MKDATA_EXE,
                                 "\"$0\" --out " + out + "-open " + list + " >/dev/null"),
              0);
    RunWithRedirection(LEXIVANE_MKDATA_EXE, "\"$0\" --out " + out + " " + list + " >&-");
    for (const char* name : {"index.img", "English.dat"}) {
        EXPECT_EQ(test::ReadBytes(folder.Path() / "out" / name),
                  test::ReadBytes(folder.Path() / "out-open" / name))
            << name;
    }
}

// An allocation that fails anywhere in a tool ends it with a message and
// exit 1, not with an uncaught std::bad_alloc (abort, exit 134).
TEST(ToolMainTest, OutOfMemoryEndsTheToolWithAMessage) {
    testing::internal::CaptureStderr();
    const int exitCode = RunTool("lexivane-test", 3, []() -> int { throw std::bad_alloc(); });
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "lexivane-test: out of memory\n");
    EXPECT_EQ(exitCode, ExitOutOfMemory);
}

}  // namespace
}  // namespace lexivane::tools
#endif
