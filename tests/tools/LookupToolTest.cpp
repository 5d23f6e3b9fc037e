// lexivane-lookup run as a program on the sample data: exit codes, the
// JSON lines of both modes, the text rows, and a lookup that raises.
#include <gtest/gtest.h>

#ifdef _WIN32
#include "WindowsHeaders.h"
#else
#include <sys/stat.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "BucketHash.h"
#include "Format.h"
#include "LookupOutput.h"
#include "TempFolder.h"
#include "ToolsTestSupport.h"

namespace lexivane::tools {
namespace {

namespace fs = std::filesystem;
using test::Arg;
using test::RunProgram;
using Args = std::vector<std::string>;

const fs::path Lookup = LEXIVANE_LOOKUP_EXE;
const fs::path Sample = LEXIVANE_SAMPLE_DIR;

// The sample German data given by path, then `arguments`.
test::RunResult RunOnSample(const Args& arguments) {
    Args all = {"--index", Arg(Sample / "index.img"), "--defs",
                Arg(Sample / "Files" / "German.dat")};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return RunProgram(Lookup, all);
}

#ifndef _WIN32
// Runs lookup through `sh -c script`, where the script runs it as
// "$0" "$@"; its standard error comes back as `out`.
test::RunResult RunInShell(const std::string& script, const Args& arguments) {
    Args all = {"-c", script, Arg(Lookup)};
    all.insert(all.end(), arguments.begin(), arguments.end());
    test::RunResult run = RunProgram("/bin/sh", all);
    run.out = run.err;
    return run;
}
#endif

// Standard output holds only data: rows (a search's count goes to standard
// error), the exact lookup's lines, or JSON. The exit code says whether a
// row was found, as grep's does, and each kind of failure has its own.
TEST(LookupToolTest, CommandLinesGiveOutputErrorsAndExitCode) {
    const std::string defs = Arg(Sample / "Files" / "German.dat");
    const std::string index = Arg(Sample / "index.img");
    const fs::path missing = fs::temp_directory_path() / "lexivane-nonexistent";
    // A usage error in one line, as GNU tools report theirs.
    const std::string tryHelp = "Try 'lexivane-lookup --help'.\n";
    const std::string abInitio = "ab initio=von Anfang an\n";
    // The system's own words for a file in a folder that does not exist.
#ifdef _WIN32
    const std::string notFound = std::system_category().message(ERROR_PATH_NOT_FOUND);
#else
    const std::string notFound = std::strerror(ENOENT);
#endif
    const struct {
        Args arguments;
        bool onSample;
        std::string out;
        std::string err;  // after "lexivane-lookup: " when it names a failure
        int exitCode;
    } cases[] = {
        {{"ab"}, true, abInitio, " Entries: 1\n", 0},
        {{"zzz"}, true, "", " Entries: 0\n", 1},
        {{"1234"}, true, "", " Entries: 0\n", 1},
        {{"zzz", "ab"}, true, abInitio, " Entries: 0\n Entries: 1\n", 0},
        {{"--exact", "ab"}, true, " Code: 2\n Entries: 0\n", "", 1},
        {{"--exact", "ab initio"}, true, " Code: 0\n" + abInitio + " Entries: 1\n", "", 0},
        {{"--json", "zzz"}, true, "{\"word\": \"zzz\", \"rows\": []}\n", "", 1},
        {{"--index=" + index, "--defs=" + defs, "ab"}, false, abInitio, " Entries: 1\n", 0},
        // Suggestions whether or not the word lists rows itself; never its
        // own headword.
        {{"--suggest", "icecream", "housse", "ice cream"},
         true,
         "ice cream=Eis, Speiseeis, Eiscreme\nhouse=Haus\nhouses=H\xC3\xA4user\n"
         "housed=untergebracht\n",
         " Suggestions: 1\n Suggestions: 3\n Suggestions: 0\n",
         0},
        {{"--suggest", "xyzzy"}, true, "", " Suggestions: 0\n", 1},
        {{"--suggest", "--json", "naive", "xyzzy"},
         true,
         "{\"word\": \"naive\", \"suggestions\": [[\"na\xC3\xAFve\", \"naiv\"]]}\n"
         "{\"word\": \"xyzzy\", \"suggestions\": []}\n",
         "",
         0},
        {{"--bogus", "house"}, true, "", "unknown option --bogus\n" + tryHelp, 2},
        {{"--exact=yes", "house"}, true, "", "--exact takes no value\n" + tryHelp, 2},
        {{"--suggest", "--exact", "house"},
         true,
         "",
         "give at most one of --exact and --suggest\n" + tryHelp,
         2},
        {{"house", "--lang="}, false, "", "--lang needs a value\n" + tryHelp, 2},
        {{"--lang", "German", "house"},
         true,
         "",
         "give one of --defs FILE and --lang LANGUAGE, not both\n" + tryHelp,
         2},
        {{"--index", Arg(missing / "index.img"), "--defs", defs, "house"},
         false,
         "",
         "cannot open index image: " + Arg(missing / "index.img") + ": cannot open: " + notFound +
             "\n",
         3},
        {{"--index", index, "--defs", Arg(missing / "German.dat"), "house"},
         false,
         "",
         "no definitions file \"" + Arg(missing / "German.dat") + "\"\n",
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const test::RunResult run =
            c.onSample ? RunOnSample(c.arguments) : RunProgram(Lookup, c.arguments);
        // JSON Lines keep LF on every platform; text rows take the system's line end.
        const bool json =
            std::find(c.arguments.begin(), c.arguments.end(), "--json") != c.arguments.end();
        EXPECT_EQ(run.out, json ? c.out : test::TextLines(c.out));
        const bool failure = c.exitCode >= 2;
        EXPECT_EQ(run.err, test::TextLines((failure ? "lexivane-lookup: " : "") + c.err));
        EXPECT_EQ(run.exitCode, c.exitCode);
    }
}

// The arguments as Unix tools read theirs: whatever begins with "-" is an
// option, known or not, until "--"; short forms of the common options; a
// usage error in one line. With no word the words come from standard
// input, one a line, each answered as if it were an argument. ("--lang de
// -x" looked up "x", and a usage error printed the whole help.)
TEST(LookupToolTest, ArgumentsAreReadAsUnixToolsReadThem) {
    const std::string abInitio = "ab initio=von Anfang an\n";
    const std::string tryHelp = "Try 'lexivane-lookup --help'.\n";
    const std::string abJson =
        "{\"word\": \"ab\", \"rows\": [[\"ab initio\", \"von Anfang an\"]]}\n";
    const struct {
        Args arguments;
        std::string input;  // standard input
        std::string out;
        std::string err;
        int exitCode;
    } cases[] = {
        {{"ab", "-x"}, "", "", "lexivane-lookup: unknown option -x\n" + tryHelp, 2},
        {{"-ex", "ab"}, "", "", "lexivane-lookup: unknown option -x\n" + tryHelp, 2},
        {{"--", "-x"}, "", "", " Entries: 0\n", 1},
        {{"--", "--json", "ab"}, "", abInitio, " Entries: 0\n Entries: 1\n", 0},
        {{"-", "ab"}, "", abInitio, " Entries: 0\n Entries: 1\n", 0},
        {{"-j", "ab"}, "", abJson, "", 0},
        {{"-e", "ab initio"}, "", " Code: 0\n" + abInitio + " Entries: 1\n", "", 0},
        {{"-ej", "ab initio"},
         "",
         "{\"word\": \"ab initio\", \"code\": 0, \"results\": [[\"ab initio\", \"von Anfang "
         "an\"]]}\n",
         "",
         0},
        {{"-s", "icecream"}, "", "ice cream=Eis, Speiseeis, Eiscreme\n", " Suggestions: 1\n", 0},
        {{"-es", "ab"},
         "",
         "",
         "lexivane-lookup: give at most one of --exact and --suggest\n" + tryHelp,
         2},
        {{"-l"}, "", "", "lexivane-lookup: -l needs a value\n" + tryHelp, 2},
        // Words from standard input: in order, CRLF or not, the last line
        // without its end, a blank line a word like "" would be.
        {{}, "ab\nzzz\r\nab", abInitio + abInitio, " Entries: 1\n Entries: 0\n Entries: 1\n", 0},
        {{"-j"},
         "\xEF\xBB\xBF"
         "ab\n\n",
         abJson + "{\"word\": \"\", \"rows\": []}\n",
         "",
         0},
        {{"-e"}, "ab initio\n", " Code: 0\n" + abInitio + " Entries: 1\n", "", 0},
        {{}, "", "", "", 1},
        // Words given on the command line leave standard input alone.
        {{"zzz"}, "ab\n", "", " Entries: 0\n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments) + " " + c.input);
        Args all = {"--index", Arg(Sample / "index.img"), "--defs",
                    Arg(Sample / "Files" / "German.dat")};
        all.insert(all.end(), c.arguments.begin(), c.arguments.end());
        const test::RunResult run = RunProgram(Lookup, all, c.input);
        const bool json = c.out.starts_with("{");
        EXPECT_EQ(run.out, json ? c.out : test::TextLines(c.out));
        EXPECT_EQ(run.err, test::TextLines(c.err));
        EXPECT_EQ(run.exitCode, c.exitCode);
    }
}

#ifndef _WIN32
// A word read from standard input is answered before the next line comes,
// so that a program can hand words over one at a time and read each
// answer: the script sends the second word only once the first's row has
// arrived, and gives up after ten seconds.
TEST(LookupToolTest, WordsFromStandardInputAreAnsweredAsTheyCome) {
    support::TempFolder folder;
    const std::string script =
        "tool=$0 dir=$1; shift; mkfifo \"$dir/in\" || exit 9\n"
        "\"$tool\" \"$@\" <\"$dir/in\" >\"$dir/out\" 2>/dev/null & exec 3>\"$dir/in\"\n"
        "echo ab >&3; tries=0\n"
        "until grep -q initio \"$dir/out\"; do\n"
        "  tries=$((tries + 1)); [ $tries -le 1000 ] || { echo waited; break; }; sleep 0.01\n"
        "done\n"
        "echo tea >&3; exec 3>&-; wait $!; echo \"exit $?\"; cat \"$dir/out\"\n";
    const test::RunResult run = RunProgram(
        "/bin/sh", {"-c", script, Arg(Lookup), Arg(folder.Path()), "--index",
                    Arg(Sample / "index.img"), "--defs", Arg(Sample / "Files" / "German.dat")});
    EXPECT_EQ(run.out, "exit 0\nab initio=von Anfang an\ntea=Tee\n");
}
#endif

TEST(LookupToolTest, SearchModeJsonListsHeadwordsThatBeginWithTheLetters) {
    // JSON Lines are the same bytes on every platform: no CR before the LF.
    const test::RunResult result = RunOnSample({"--json", "Hou-se1", "go", "ice-cream", ""});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out,
              "{\"word\": \"House\", \"rows\": [[\"house\", \"Haus\"], [\"housed\", "
              "\"untergebracht\"], [\"houses\", \"H\xC3\xA4user\"], [\"household\", \"Haushalt\"], "
              "[\"housekeeper\", \"Haush\xC3\xA4lterin, Wirtschafterin\"]]}\n"
              "{\"word\": \"go\", \"rows\": [[\"go\", \"gehen, fahren\"], [\"go on\", "
              "\"weitermachen, fortfahren; los geht's\"], [\"go ahead\", \"gr\xC3\xBCnes Licht, "
              "Genehmigung\"]]}\n"
              "{\"word\": \"icecream\", \"rows\": []}\n"
              "{\"word\": \"\", \"rows\": []}\n");
}

TEST(LookupToolTest, ExactModeJsonGivesCodeAndAllResults) {
    const test::RunResult result =
        RunOnSample({"--exact", "--json", "ice cream", "zzz", "houses", "dangerously"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(
        result.out,
        "{\"word\": \"ice cream\", \"code\": 0, \"results\": [[\"ice cream\", \"Eis, "
        "Speiseeis, Eiscreme\"]]}\n"
        "{\"word\": \"zzz\", \"code\": 1, \"results\": []}\n"
        "{\"word\": \"houses\", \"code\": 0, \"results\": [[\"houses\", \"H\xC3\xA4user\"]]}\n"
        "{\"word\": \"dangerously\", \"code\": 2, \"results\": []}\n");
}

TEST(LookupToolTest, RowsSplitAtTheFirstEqualsSignOfEachLine) {
    EXPECT_EQ(RunOnSample({"little"}).out,
              test::TextLines("little (\\x3d javanese) cormorant=Mohrenscharbe\n"));
    EXPECT_EQ(RunOnSample({"--json", "little"}).out,
              "{\"word\": \"little\", \"rows\": [[\"little (= javanese) cormorant\", "
              "\"Mohrenscharbe\"]]}\n");
    EXPECT_EQ(VisibleHeadword(u"a=b\\c"), "a\\x3db\\\\c");
    EXPECT_EQ(VisibleText(u"a=b"), "a=b");
}

// Words and paths outside ASCII reach the tool as typed, and a folder or
// definitions file named with them opens, on every platform. (Windows gave
// the tool its arguments in the ANSI code page: "café" was not found, and
// a path outside that code page ended the tool with an uncaught
// filesystem_error.)
TEST(LookupToolTest, NonAsciiWordsAndPathsArriveIntact) {
    support::TempFolder folder;
    const fs::path named = folder.Path() / fs::path(u8"Wörter \u03bb") / fs::path(u8"café.dat");
    fs::create_directories(named.parent_path());
    fs::copy_file(Sample / "Files" / "German.dat", named);
    const test::RunResult run =
        RunProgram(Lookup, {"--index", Arg(Sample / "index.img"), "--defs", Arg(named), "--json",
                            "--exact", "caf\xC3\xA9"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "{\"word\": \"caf\xC3\xA9\", \"code\": 0, \"results\": [[\"caf\xC3\xA9\", "
              "\"Caf\xC3\xA9\"]]}\n");
}

// --lang looks beside the program itself, wherever it was started from and
// whatever its folder is called. (Windows looked beside the current folder
// when the tool was found on PATH, and turned a folder name outside ASCII
// into ANSI text the engine could not open.)
TEST(LookupToolTest, LanguageFilesAreFoundBesideTheProgram) {
    support::TempFolder folder;
    const fs::path installed = folder.Path() / fs::path(u8"Programme \u00e9\u03bb");
    fs::create_directories(installed / "Files");
    const fs::path copy = installed / Lookup.filename();
    fs::copy_file(Lookup, copy);
    fs::copy_file(fs::path(LEXIVANE_FILES_DIR) / "German.dat", installed / "Files" / "German.dat");
    const test::RunResult run =
        test::RunProgramAs(copy, Lookup.stem().string(), {"--lang", "German", "--json", "house"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("[\"house\", "), std::string::npos) << run.out;
}

#ifndef _WIN32
// On Linux a file name is bytes, not necessarily UTF-8, and still opens.
TEST(LookupToolTest, DefinitionsPathThatIsNotUtf8Opens) {
    support::TempFolder folder;
    const fs::path named = folder.Path() / "\xff\xfe.dat";
    fs::copy_file(Sample / "Files" / "German.dat", named);
    const test::RunResult run =
        RunProgram(Lookup, {"--index", Arg(Sample / "index.img"), "--defs", named.native(), "tea"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "tea=Tee\n");
}
#endif

TEST(LookupToolTest, LookupThatRaisesReportsTheErrorAndExitsFour) {
    // Every entry of the "hou" bucket points at a record whose Target is
    // 255 and whose first word is a comma: decoding it overflows.
    support::TempFolder folder;
    test::Bytes plain = test::Unscrambled(test::ReadBytes(Sample / "Files" / "German.dat"));
    const uint32_t record = static_cast<uint32_t>(plain.size());
    plain.insert(plain.end(), {0, 0, 0, 0, 0, 0, 0, 0, 255, 44, 0x80});
    const uint32_t hou = BucketHash(u"hou");
    const uint32_t start = test::U32At(plain, DirectoryPosition + 4 * hou) - OffsetBias;
    const uint32_t end = test::U32At(plain, DirectoryPosition + 4 * (hou + 1)) - OffsetBias;
    for (uint32_t at = start; at < end; at += 4) {
        for (int k = 0; k < 4; ++k)
            plain[at + k] = static_cast<uint8_t>((record + OffsetBias) >> (8 * k));
    }
    const test::Bytes damaged = test::Unscrambled(plain);
    std::ofstream(folder.Path() / "German.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(damaged.data()),
               static_cast<std::streamsize>(damaged.size()));

    const Args damagedData = {"--index", Arg(Sample / "index.img"), "--defs",
                              Arg(folder.Path() / "German.dat"), "--json"};
    auto run = [&](Args words) {
        Args all = damagedData;
        all.insert(all.end(), words.begin(), words.end());
        return RunProgram(Lookup, all);
    };
    const test::RunResult search = run({"hou"});
    EXPECT_EQ(search.exitCode, 4);
    EXPECT_EQ(search.out, "{\"word\": \"hou\", \"rows\": [], \"error\": \"Integer overflow\"}\n");
    const test::RunResult exact = run({"--exact", "house", "tea"});
    EXPECT_EQ(exact.exitCode, 4);
    EXPECT_EQ(exact.out,
              "{\"word\": \"house\", \"code\": null, \"results\": [], \"error\": \"Integer "
              "overflow\"}\n{\"word\": \"tea\", \"code\": 0, \"results\": [[\"tea\", \"Tee\"]]}\n");
}

// A message that quotes input shows its control characters as escapes: an
// ESC sequence in a language name coloured the terminal.
TEST(LookupToolTest, MessagesShowControlCharactersOfTheInputAsEscapes) {
    const struct {
        Args arguments;
        std::string quoted;  // in the message, as shown
    } cases[] = {
        {{"--lang", "de\x01\x1b[31m", "house"}, "unknown language \"de\\x01\\x1b[31m\""},
        {{"--bo\x1bgus\ttab", "house"}, "unknown option --bo\\x1bgus\\ttab"},
        {{"--lang", std::string("x\xC2\x9B") + "2J", "house"}, "\"x\\u009b2J\""},
        {{"--index", "in\ndex.img", "--lang", "de", "house"}, "in\\ndex.img"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const test::RunResult run = RunProgram(Lookup, c.arguments);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_NE(run.err.find(c.quoted), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
        EXPECT_EQ(run.err.find("\xC2\x9B"), std::string::npos);
    }
}

// --suggest with a keys file that cannot be used is a file error, not "no
// suggestion": it exits 3 and says why.
TEST(LookupToolTest, SuggestWithoutAUsableKeysFileExitsThree) {
    support::TempFolder folder;
    fs::copy_file(Sample / "Files" / "German.dat", folder.Path() / "German.dat");
    const Args arguments = {"--index",   Arg(Sample / "index.img"),
                            "--defs",    Arg(folder.Path() / "German.dat"),
                            "--suggest", "recieve"};
    const struct {
        const char* name;
        std::string keys;  // "" for none
    } cases[] = {
        {"missing", ""},
        {"cut short", std::string("LXVKEYS2\x01\x00", 10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.keys.empty()) test::WriteText(folder.Path() / "German.keys", c.keys);
        const test::RunResult run = RunProgram(Lookup, arguments);
        EXPECT_EQ(run.exitCode, 3);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("lexivane-lookup: suggestions are unavailable: "), std::string::npos)
            << run.err;
    }
}

// A changed byte in an entry record's translation: its row is left out,
// the others are listed, and the tool says so and exits 4.
TEST(LookupToolTest, ADamagedEntryIsLeftOutAndExitsFour) {
    support::TempFolder folder;
    test::Bytes plain = test::Unscrambled(test::ReadBytes(Sample / "Files" / "German.dat"));
    const uint32_t hou = BucketHash(u"hou");
    const uint32_t table = test::U32At(plain, DirectoryPosition + 4 * hou) - OffsetBias;
    const uint32_t record = test::U32At(plain, table) - OffsetBias;
    // Past the head, the check (Target and word) and the translation's
    // Target: the low byte of its first word.
    plain[record + RecordHeadSize + 3 + 1] ^= 0x01;
    test::Bytes damaged = test::Unscrambled(plain);
    test::WriteText(folder.Path() / "German.dat", std::string(damaged.begin(), damaged.end()));

    const test::RunResult sound = RunOnSample({"hou"});
    const test::RunResult run = RunProgram(Lookup, {"--index", Arg(Sample / "index.img"), "--defs",
                                                    Arg(folder.Path() / "German.dat"), "hou"});
    EXPECT_EQ(run.exitCode, 4);
    // The first row of the bucket's shortest headwords is the one left out.
    const size_t firstRowEnd = sound.out.find('\n');
    ASSERT_NE(firstRowEnd, std::string::npos);
    EXPECT_EQ(run.out, sound.out.substr(firstRowEnd + 1));
    EXPECT_NE(run.err.find("lexivane-lookup: hou: damaged entry in the definitions file"),
              std::string::npos)
        << run.err;
}

#ifndef _WIN32
// Output went through stdout's buffer unchecked: a full disk gave exit 0.
TEST(LookupToolTest, OutputThatCannotBeWrittenExitsFiveWithAMessage) {
    for (const Args& mode : {Args{}, Args{"--json"}, Args{"--exact"}, Args{"--help"}}) {
        SCOPED_TRACE(::testing::PrintToString(mode));
        Args arguments = {"--index", Arg(Sample / "index.img"), "--defs",
                          Arg(Sample / "Files" / "German.dat")};
        arguments.insert(arguments.end(), mode.begin(), mode.end());
        arguments.push_back("house");
        const test::RunResult run = RunInShell("exec \"$0\" \"$@\" >/dev/full", arguments);
        EXPECT_EQ(run.exitCode, 5);
        EXPECT_NE(run.out.find("lexivane-lookup: cannot write the output: No space left on device"),
                  std::string::npos)
            << run.out;
    }
}

// A FIFO as the index blocked for ever (the stream was opened before the
// kind of file was looked at); a 3 GB sparse index was read whole and
// aborted with bad_alloc, though no byte past 2 GiB can be used.
TEST(LookupToolTest, AnIndexThatIsNoUsableFileIsRefusedAtOnce) {
    support::TempFolder folder;
    ASSERT_EQ(::mkfifo((folder.Path() / "fifo").c_str(), 0600), 0);
    { std::ofstream(folder.Path() / "huge.img"); }
    fs::resize_file(folder.Path() / "huge.img", 3'000'000'000);
    const struct {
        std::string name;
        std::string message;
    } cases[] = {
        {"fifo", "fifo: not a regular file"},
        {"huge.img", "huge.img: larger than 2147483568 bytes (3000000000 bytes)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const test::RunResult run = RunInShell("exec timeout 20 \"$0\" \"$@\"",
                                               {"--index", Arg(folder.Path() / c.name), "--defs",
                                                Arg(Sample / "Files" / "German.dat"), "house"});
        EXPECT_EQ(run.exitCode, 3);
        EXPECT_NE(run.out.find("lexivane-lookup: cannot open index image: "), std::string::npos)
            << run.out;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
    }
}
#endif

TEST(LookupToolTest, JsonAndTextEscapeControlCharacters) {
    const std::u16string text = u"a\"b\\c\nd\te\u0001\u00e9";
    EXPECT_EQ(JsonString(text), "\"a\\\"b\\\\c\\u000ad\\u0009e\\u0001\xC3\xA9\"");
    EXPECT_EQ(VisibleText(text), "a\"b\\\\c\\nd\\te\\x01\xC3\xA9");
}

// Rows printed as they are found give the bytes of the whole result
// formatted at once, in both forms, with and without an error.
TEST(LookupToolTest, StreamedSearchPrintsWhatTheWholeResultWould) {
    WordResult result;
    result.word = u"ab";
    result.rows = {{u"ab", u"x=y\tz\u00e9\U0001F600"}, {u"a=b", u"\u007f\\"}};
    for (const bool json : {false, true}) {
        for (const bool failed : {false, true}) {
            SCOPED_TRACE(testing::Message() << "json " << json << ", error " << failed);
            result.error = failed ? std::optional<std::string>("Range check error") : std::nullopt;
            std::FILE* file = std::tmpfile();
            ASSERT_NE(file, nullptr);
            SearchPrinter printer(file, json);
            printer.Begin(result.word);
            for (const auto& [key, value] : result.rows) printer.Row(key, value);
            printer.End(result.error);
            std::string printed(static_cast<size_t>(std::ftell(file)), '\0');
            std::rewind(file);
            ASSERT_EQ(std::fread(printed.data(), 1, printed.size(), file), printed.size());
            std::fclose(file);
            EXPECT_EQ(printed, json ? FormatJson(result, false) : FormatText(result, false));
        }
    }
}

// The sample German.dat beside an index made from other lists printed
// unrelated rows with exit 0; an empty one printed "Code: 1". Each is
// refused as a file that cannot be opened, saying why.
TEST(LookupToolTest, DefinitionsFileThatDoesNotFitTheIndexIsRefused) {
    support::TempFolder folder;
    test::WriteText(folder.Path() / "de.txt", "house\tHaus\nhat\tHut\n");
    const fs::path other = folder.Path() / "other";
    ASSERT_EQ(RunProgram(LEXIVANE_MKDATA_EXE,
                         {"--out", Arg(other), "German=" + Arg(folder.Path() / "de.txt")})
                  .exitCode,
              0);
    test::WriteText(folder.Path() / "empty.dat", "");
    test::WriteText(folder.Path() / "short.dat", std::string(50, 'x'));
    const std::string sampleIndex = Arg(Sample / "index.img");
    const struct {
        std::string index;
        fs::path defs;
        std::string reason;
    } cases[] = {
        {sampleIndex, other / "German.dat", "compiled with another index"},
        {Arg(other / "index.img"), Sample / "Files" / "German.dat", "compiled with another index"},
        {sampleIndex, folder.Path() / "empty.dat", "too short to hold its tables"},
        {sampleIndex, folder.Path() / "short.dat", "too short to hold its tables"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Arg(c.defs));
        const test::RunResult run =
            RunProgram(Lookup, {"--index", c.index, "--defs", Arg(c.defs), "house"});
        EXPECT_EQ(run.exitCode, 3);  // a file that cannot be opened
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("Cannot open file \""), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace lexivane::tools
