// lexivane-lookup run as a program on the sample data: exit codes, the
// JSON lines of both modes, the text rows, and a lookup that raises.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "BucketHash.h"
#include "Format.h"
#include "LookupOutput.h"
#include "TempFolder.h"
#include "ToolsTestSupport.h"

namespace lexivane::tools {
namespace {

namespace fs = std::filesystem;
using test::Quoted;
using test::RunProgram;

const fs::path Lookup = LEXIVANE_LOOKUP_EXE;
const fs::path Sample = LEXIVANE_SAMPLE_DIR;

std::string SampleCommand(const std::string& arguments) {
    return Quoted(Lookup) + " --index " + Quoted(Sample / "index.img") + " --defs " +
           Quoted(Sample / "Files" / "German.dat") + " " + arguments;
}

TEST(LookupToolTest, ExitCodes) {
    const struct {
        std::string command;
        int exitCode;
    } cases[] = {
        {SampleCommand("house"), 0},
        {SampleCommand("--exact nothinglikeit"), 0},
        {SampleCommand("1234"), 0},
        {SampleCommand(""), 2},
        {SampleCommand("--bogus house"), 2},
        {SampleCommand("--lang German house"), 2},
        {Quoted(Lookup) + " --lang German house", 0},
        {Quoted(Lookup) + " --index " + Quoted(Sample) + " --lang German house", 2},
        {Quoted(Lookup) + " house", 2},
        {Quoted(Lookup) + " --index /nonexistent.img --defs " +
             Quoted(Sample / "Files" / "German.dat") + " house",
         2},
        {Quoted(Lookup) + " --index " + Quoted(Sample / "index.img") +
             " --defs /nonexistent.dat house",
         2},
        {Quoted(Lookup) + " --lang NoSuchLanguage house", 2},
    };
    for (const auto& c : cases) EXPECT_EQ(RunProgram(c.command).exitCode, c.exitCode) << c.command;
}

TEST(LookupToolTest, SearchModeJsonListsHeadwordsThatBeginWithTheLetters) {
    const test::RunResult result = RunProgram(SampleCommand("--json Hou-se1 go ice-cream ''"));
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
        RunProgram(SampleCommand("--exact --json 'ice cream' 'zzz' 'houses' 'dangerously'"));
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(
        result.out,
        "{\"word\": \"ice cream\", \"code\": 0, \"results\": [[\"ice cream\", \"Eis, "
        "Speiseeis, Eiscreme\"]]}\n"
        "{\"word\": \"zzz\", \"code\": 1, \"results\": []}\n"
        "{\"word\": \"houses\", \"code\": 0, \"results\": [[\"houses\", \"H\xC3\xA4user\"]]}\n"
        "{\"word\": \"dangerously\", \"code\": 2, \"results\": []}\n");
}

TEST(LookupToolTest, TextModePrintsRowsAndCount) {
    EXPECT_EQ(RunProgram(SampleCommand("ab")).out, "ab initio=von Anfang an\n Entries: 1\n");
    EXPECT_EQ(RunProgram(SampleCommand("--exact ab")).out, " Code: 2\n Entries: 0\n");
}

TEST(LookupToolTest, RowsSplitAtTheFirstEqualsSignOfEachLine) {
    EXPECT_EQ(RunProgram(SampleCommand("little")).out,
              "little (\\x3d javanese) cormorant=Mohrenscharbe\n Entries: 1\n");
    EXPECT_EQ(RunProgram(SampleCommand("--json little")).out,
              "{\"word\": \"little\", \"rows\": [[\"little (= javanese) cormorant\", "
              "\"Mohrenscharbe\"]]}\n");
    EXPECT_EQ(VisibleHeadword(u"a=b\\c"), "a\\x3db\\\\c");
    EXPECT_EQ(VisibleText(u"a=b"), "a=b");
}

TEST(LookupToolTest, LookupThatRaisesReportsTheErrorAndExitsOne) {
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

    const std::string command = Quoted(Lookup) + " --index " + Quoted(Sample / "index.img") +
                                " --defs " + Quoted(folder.Path() / "German.dat") + " --json ";
    const test::RunResult search = RunProgram(command + "hou");
    EXPECT_EQ(search.exitCode, 1);
    EXPECT_EQ(search.out, "{\"word\": \"hou\", \"rows\": [], \"error\": \"Integer overflow\"}\n");
    const test::RunResult exact = RunProgram(command + "--exact house tea");
    EXPECT_EQ(exact.exitCode, 1);
    EXPECT_EQ(exact.out,
              "{\"word\": \"house\", \"code\": null, \"results\": [], \"error\": \"Integer "
              "overflow\"}\n{\"word\": \"tea\", \"code\": 0, \"results\": [[\"tea\", \"Tee\"]]}\n");
}

// Output went through stdout's buffer unchecked: a full disk gave exit 0.
TEST(LookupToolTest, OutputThatCannotBeWrittenExitsOneWithAMessage) {
    for (const std::string mode : {"", "--json ", "--exact ", "--help "}) {
        SCOPED_TRACE(mode);
        const test::RunResult run =
            RunProgram("{ " + SampleCommand(mode + "house") + " 2>&1 >/dev/full; }");
        EXPECT_EQ(run.exitCode, 1);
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
        const test::RunResult run = RunProgram(
            "{ timeout 20 " + Quoted(Lookup) + " --index " + Quoted(folder.Path() / c.name) +
            " --defs " + Quoted(Sample / "Files" / "German.dat") + " house 2>&1 >/dev/null; }");
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.out.find("lexivane-lookup: cannot open index image: "), std::string::npos)
            << run.out;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
    }
}

TEST(LookupToolTest, JsonAndTextEscapeControlCharacters) {
    const std::u16string text = u"a\"b\\c\nd\te\u0001\u00e9";
    EXPECT_EQ(JsonString(text), "\"a\\\"b\\\\c\\u000ad\\u0009e\\u0001\xC3\xA9\"");
    EXPECT_EQ(VisibleText(text), "a\"b\\\\c\\nd\\te\\x01\xC3\xA9");
}

}  // namespace
}  // namespace lexivane::tools
