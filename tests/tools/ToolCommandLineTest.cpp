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
using test::Quoted;
using test::RunProgram;

const fs::path Sample = LEXIVANE_SAMPLE_DIR;

// Standard error of command, with its standard output dropped.
std::string ErrorsOf(const std::string& command) {
    return RunProgram("(" + command + " 2>&1 >/dev/null)").out;
}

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
        const std::string name = tool.filename().string();
        for (const char* help : {" -h", " --help", " --out x --help"}) {
            const test::RunResult result = RunProgram(Quoted(tool) + help);
            EXPECT_EQ(result.exitCode, 0) << name << help;
            EXPECT_EQ(result.out.rfind("usage: " + name + " ", 0), 0u) << name << help;
        }
        const test::RunResult version = RunProgram(Quoted(tool) + " --version");
        EXPECT_EQ(version.exitCode, 0) << name;
        EXPECT_EQ(version.out, name + " " LEXIVANE_VERSION "\n");
    }
    // After "--" they are words to look up (in the sample data, which has
    // no headword beginning "help").
    EXPECT_EQ(RunProgram(Quoted(LEXIVANE_LOOKUP_EXE) + " --index " + Quoted(Sample / "index.img") +
                         " --defs " + Quoted(Sample / "Files" / "German.dat") + " -- --help")
                  .out,
              " Entries: 0\n");
}

TEST(ToolCommandLineTest, UnknownLanguageNamesTheLanguagesPresent) {
    support::TempFolder folder;
    const fs::path lookup = PlaceLookup(folder.Path(), "lexivane-lookup", "Files",
                                        {"Italian", "German", "French"});
    const std::string command = Quoted(lookup) + " --lang Klingon house";
    EXPECT_EQ(RunProgram(command).exitCode, 2);
    EXPECT_NE(ErrorsOf(command).find("languages there: German, French, Italian\n"),
              std::string::npos)
        << ErrorsOf(command);

    const std::string coverage = Quoted(LEXIVANE_COVERAGE_EXE) + " --index " +
                                 Quoted(Sample / "index.img") + " --files " +
                                 Quoted(folder.Path() / "Files") + " German Klingon";
    EXPECT_EQ(RunProgram(coverage).exitCode, 2);
    EXPECT_NE(ErrorsOf(coverage).find("unknown language Klingon; languages in " +
                                      (folder.Path() / "Files").string() +
                                      ": German, French, Italian\n"),
              std::string::npos)
        << ErrorsOf(coverage);
}

TEST(ToolCommandLineTest, InstalledLookupFindsTheWindowsFilesFolder) {
    support::TempFolder prefix;
    const fs::path lookup =
        PlaceLookup(prefix.Path(), "bin/lexivane-lookup", "lib/lexivane/Files", {"German"});
    // The sample definitions go with the sample index, not the built-in one.
    const test::RunResult found = RunProgram(Quoted(lookup) + " --index " +
                                             Quoted(Sample / "index.img") + " --lang German ab");
    EXPECT_EQ(found.exitCode, 0);
    EXPECT_EQ(found.out, "ab initio=von Anfang an\n Entries: 1\n");
    EXPECT_NE(ErrorsOf(Quoted(lookup) + " --lang French ab").find("languages there: German\n"),
              std::string::npos);
}

}  // namespace
}  // namespace lexivane::tools
