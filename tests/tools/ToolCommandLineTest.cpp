// What every tool's command line answers alike: -h and --help print the
// usage on standard output, --version the name and version, all with exit
// code 0; an unknown language names the languages whose files are there;
// and lexivane-lookup finds the installed Files/ folder from bin/.
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "ToolsTestSupport.h"

namespace lexivane::tools {
namespace {

namespace fs = std::filesystem;
using test::Arg;
using test::RunProgram;

const fs::path Sample = LEXIVANE_SAMPLE_DIR;

// A copy of lexivane-lookup at folder/relativeProgram, with the given
// sample definitions files in folder/relativeFiles.
fs::path PlaceLookup(const fs::path& folder, const fs::path& relativeProgram,
                     const fs::path& relativeFiles, std::initializer_list<const char*> languages) {
    const fs::path program = folder / relativeProgram;
    fs::create_directories(program.parent_path());
    fs::copy_file(LEXIVANE_LOOKUP_EXE, program);
    fs::create_directories(folder / relativeFiles);
    for (const char* language : languages) {
        const std::string file = std::string(language) + ".dat";
        fs::copy_file(Sample / "Files" / file, folder / relativeFiles / file);
    }
    return program;
}

TEST(ToolCommandLineTest, HelpAndVersionOnStandardOutput) {
    const fs::path tools[] = {LEXIVANE_LOOKUP_EXE, LEXIVANE_MKDATA_EXE, LEXIVANE_IMPORT_EXE,
                              LEXIVANE_COVERAGE_EXE};
    for (const fs::path& tool : tools) {
        const std::string name = tool.stem().string();
        for (const std::vector<std::string>& help :
             {std::vector<std::string>{"-h"}, {"--help"}, {"--out", "x", "--help"}}) {
            const test::RunResult result = RunProgram(tool, help);
            EXPECT_EQ(result.exitCode, 0) << name << " " << help.back();
            EXPECT_EQ(result.out.rfind("usage: " + name + " ", 0), 0u) << name << help.back();
        }
        const test::RunResult version = RunProgram(tool, {"--version"});
        EXPECT_EQ(version.exitCode, 0) << name;
        EXPECT_EQ(version.out, test::TextLines(name + " " LEXIVANE_VERSION "\n"));
    }
    // After "--" they are words to look up (in the sample data, which has
    // no headword beginning "help").
    EXPECT_EQ(
        RunProgram(LEXIVANE_LOOKUP_EXE, {"--index", Arg(Sample / "index.img"), "--defs",
                                         Arg(Sample / "Files" / "German.dat"), "--", "--help"})
            .out,
        test::TextLines(" Entries: 0\n"));
}

TEST(ToolCommandLineTest, UnknownLanguageNamesTheLanguagesPresent) {
    support::TempFolder folder;
    const fs::path lookup = PlaceLookup(folder.Path(), fs::path(LEXIVANE_LOOKUP_EXE).filename(),
                                        "Files", {"Italian", "German", "French"});
    const test::RunResult unknown = RunProgram(lookup, {"--lang", "Klingon", "house"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.err.find("languages there: German, French, Italian"), std::string::npos)
        << unknown.err;

    const test::RunResult coverage =
        RunProgram(LEXIVANE_COVERAGE_EXE, {"--index", Arg(Sample / "index.img"), "--files",
                                           Arg(folder.Path() / "Files"), "German", "Klingon"});
    EXPECT_EQ(coverage.exitCode, 2);
    EXPECT_NE(coverage.err.find("unknown language Klingon; languages in " +
                                Arg(folder.Path() / "Files") + ": German, French, Italian"),
              std::string::npos)
        << coverage.err;
}

TEST(ToolCommandLineTest, InstalledLookupFindsTheWindowsFilesFolder) {
    support::TempFolder prefix;
    const fs::path lookup =
        PlaceLookup(prefix.Path(), fs::path("bin") / fs::path(LEXIVANE_LOOKUP_EXE).filename(),
                    "lib/lexivane/Files", {"German"});
    // The sample definitions go with the sample index, not the built-in one.
    const test::RunResult found =
        RunProgram(lookup, {"--index", Arg(Sample / "index.img"), "--lang", "German", "ab"});
    EXPECT_EQ(found.exitCode, 0);
    EXPECT_EQ(found.out, test::TextLines("ab initio=von Anfang an\n Entries: 1\n"));
    EXPECT_NE(RunProgram(lookup, {"--lang", "French", "ab"}).err.find("languages there: German"),
              std::string::npos);
}

}  // namespace
}  // namespace lexivane::tools
