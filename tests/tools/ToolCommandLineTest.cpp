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
    const test::RunResult word =
        RunProgram(LEXIVANE_LOOKUP_EXE, {"--index", Arg(Sample / "index.img"), "--defs",
                                         Arg(Sample / "Files" / "German.dat"), "--", "--help"});
    EXPECT_EQ(word.err, test::TextLines(" Entries: 0\n"));
    EXPECT_EQ(word.exitCode, 1);
}

// Every option that takes a value takes it after "=" as well, in every
// tool; the message shows that the value arrived.
TEST(ToolCommandLineTest, OptionValuesFollowAnEqualsSign) {
    support::TempFolder folder;
    const struct {
        const char* tool;
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {LEXIVANE_MKDATA_EXE,
         {"--out=" + Arg(folder.Path()), "German"},
         "unexpected argument \"German\""},
        {LEXIVANE_MKDATA_EXE,
         {"--drop-bad=yes", "--out=x", "German=x"},
         "--drop-bad takes no value"},
        {LEXIVANE_IMPORT_EXE, {"--max-length=0", "wordnet", "a", "b"}, "--max-length must lie in"},
        {LEXIVANE_IMPORT_EXE,
         {"--record-budget=x", "wordnet", "a", "b"},
         "--record-budget: not a number: x"},
        {LEXIVANE_IMPORT_EXE, {"--name=", "wordnet", "a", "b"}, "--name needs a value"},
        {LEXIVANE_COVERAGE_EXE,
         {"--index=i", "--files=f", "--min=lots"},
         "--min: not a number: lots"},
        {LEXIVANE_COVERAGE_EXE, {"--index=i", "--wordnet=w"}, "--index and --files are required"},
        {LEXIVANE_LOOKUP_EXE, {"--lang=Klingon", "house"}, "unknown language \"Klingon\""},
        // The second silently won.
        {LEXIVANE_LOOKUP_EXE,
         {"--lang", "German", "--lang", "French", "house"},
         "--lang given twice"},
        {LEXIVANE_MKDATA_EXE, {"--out=a", "--out", "b", "German=x"}, "--out given twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const test::RunResult run = RunProgram(c.tool, c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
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

// --lang takes a language's ISO 639-1, 639-2/B and 639-2/T codes and its
// own name, in any case, accents or none; each spelling finds what its
// English name finds. Other text names no language.
TEST(ToolCommandLineTest, LanguageIsNamedByItsCodesAndItsOwnName) {
    support::TempFolder folder;
    const fs::path lookup =
        PlaceLookup(folder.Path(), fs::path(LEXIVANE_LOOKUP_EXE).filename(), "Files",
                    {"German", "French", "Dutch", "Italian", "Spanish", "Portuguese", "English"});
    const struct {
        const char* language;
        std::vector<std::string> spellings;
    } cases[] = {
        {"German", {"de", "GER", "deu", "Deutsch", "DEUTSCH"}},
        {"French",
         {"fr", "fre", "FRA",
          "Fran\xC3\xA7"
          "ais",
          "FRAN\xC3\x87"
          "AIS",
          "francais"}},
        {"Dutch", {"nl", "dut", "nld", "Nederlands"}},
        {"Italian", {"it", "ita", "italiano"}},
        {"Spanish", {"es", "spa", "Espa\xC3\xB1ol", "ESPA\xC3\x91OL", "espanol"}},
        {"Portuguese", {"pt", "por", "Portugu\xC3\xAAs", "PORTUGUES"}},
        {"English", {"en", "eng", "English"}},
    };
    const auto run = [&](const std::string& language) {
        // The sample definitions go with the sample index, not the built-in one.
        return RunProgram(
            lookup, {"--index", Arg(Sample / "index.img"), "-l", language, "-j", "house", "cat"});
    };
    for (const auto& c : cases) {
        const test::RunResult named = run(c.language);
        ASSERT_EQ(named.exitCode, 0) << c.language << ": " << named.err;
        for (const std::string& spelling : c.spellings) {
            const test::RunResult given = run(spelling);
            EXPECT_EQ(given.exitCode, 0) << spelling << ": " << given.err;
            EXPECT_EQ(given.out, named.out) << spelling;
        }
    }
    for (const char* nothing : {"d", "deut", "de-", "d e", "fr\xC3\xA7", "ge", "esp", "\xC3\xA7"}) {
        const test::RunResult given = run(nothing);
        EXPECT_EQ(given.exitCode, 2) << nothing;
        EXPECT_NE(given.err.find("unknown language"), std::string::npos) << nothing << given.err;
    }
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
    EXPECT_EQ(found.out, test::TextLines("ab initio=von Anfang an\n"));
    EXPECT_NE(RunProgram(lookup, {"--lang", "French", "ab"}).err.find("languages there: German"),
              std::string::npos);
}

#ifndef _WIN32
// The language as people write it, from --lang, else $LEXIVANE_LANG, else
// what the window saved; with none of them a usage error that lists the
// languages there.
TEST(ToolCommandLineTest, LanguageComesFromTheOptionTheEnvironmentOrTheWindow) {
    support::TempFolder folder;
    const fs::path lookup = PlaceLookup(folder.Path(), fs::path(LEXIVANE_LOOKUP_EXE).filename(),
                                        "Files", {"German", "French"});
    const fs::path config = folder.Path() / "config";
    fs::create_directories(config / "Lexivane");
    const std::string german = "ab initio=von Anfang an\n";
    const std::string french =
        "ab initio=depuis le d\xC3\xA9"
        "but\n";
    const std::string there = "languages there: German, French\n";
    const struct {
        std::vector<std::string> lang;  // the --lang option, if any
        std::string environment;        // $LEXIVANE_LANG
        std::string saved;              // the window's saved language
        std::string out;
        std::string err;
        int exitCode;
    } cases[] = {
        {{"--lang", "german"}, "", "", german, "", 0},
        {{"--lang", "GERMAN"}, "", "", german, "", 0},
        {{"--lang=de"}, "", "", german, "", 0},
        {{"--lang", "FR"}, "German", "German", french, "", 0},
        {{}, "fr", "German", french, "", 0},
        {{}, "", "French", french, "", 0},
        {{},
         "",
         "french",
         "",
         "no language: give --lang or --defs, or set LEXIVANE_LANG; " + there,
         2},
        {{},
         "",
         "Spanish",
         "",
         "no language: give --lang or --defs, or set LEXIVANE_LANG; " + there,
         2},
        {{}, "", "", "", "no language: give --lang or --defs, or set LEXIVANE_LANG; " + there, 2},
        {{}, "klingon", "German", "", "LEXIVANE_LANG: unknown language \"klingon\"; " + there, 2},
        {{"--lang", "Spanish"},
         "",
         "",
         "",
         "no definitions file \"" + Arg(folder.Path() / "Files" / "Spanish.dat") + "\"; " + there,
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.lang) + " " + c.environment + " " + c.saved);
        test::WriteText(config / "Lexivane" / "Lexivane.conf",
                        "[Software]\nLexivane\\Language=" + c.saved + "\n");
        std::vector<std::string> arguments = {
            "-c",
            "export XDG_CONFIG_HOME=\"$1\" LEXIVANE_LANG=\"$2\"; shift 2; exec \"$0\" \"$@\" 2>&1",
            Arg(lookup), Arg(config), c.environment};
        // The sample definitions go with the sample index, not the built-in one.
        arguments.insert(arguments.end(), {"--index", Arg(Sample / "index.img")});
        arguments.insert(arguments.end(), c.lang.begin(), c.lang.end());
        arguments.push_back("ab");
        const test::RunResult run = RunProgram("/bin/sh", arguments);
        const std::string count = c.exitCode == 0 ? " Entries: 1\n" : "";
        EXPECT_EQ(run.out, c.out + count + (c.err.empty() ? "" : "lexivane-lookup: " + c.err));
        EXPECT_EQ(run.exitCode, c.exitCode);
    }
}
#endif

}  // namespace
}  // namespace lexivane::tools
