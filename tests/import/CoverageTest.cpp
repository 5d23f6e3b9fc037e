// The coverage check on data compiled from a word list the importer wrote:
// what it counts as reachable, and that it notices a headword that is not
// listed. Also the word list itself: what the writer writes, the compiler
// reads back exactly.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "CoverageCheck.h"
#include "HeadwordSet.h"
#include "ImportError.h"
#include "ImportTestSupport.h"
#include "TranslationComposer.h"
#include "Utf8Path.h"
#include "WordListWriter.h"
#include "mkdata/Compiler.h"
#include "mkdata/WordList.h"

namespace lexivane::import {
namespace {

using support::TempFolder;

// As written: a word list the compiler takes may hold case variants.
ImportResult Source() {
    ImportStats stats;
    HeadwordSet set(stats, HeadwordCase::AsWritten);
    const auto add = [&](const std::u32string& headword, const std::u32string& translation) {
        Sense sense;
        if (!translation.empty()) sense.items.push_back({translation, {}, {}, {}});
        set.Add(headword, {sense});
    };
    add(U"house", U"Haus");
    add(U"House", U"House-Musik");
    add(U"houses", U"Häuser");
    add(U"go", U"gehen");
    add(U"go-ahead", U"grünes Licht");
    add(U"ice cream", U"Eis");
    add(U"abcDef", U"x");
    add(U"a", U"ein");
    add(U"'hood", U"Viertel");  // unreachable by design
    add(U"3-D", U"dreidimensional");
    add(U"a language of thirty-one letters", U"x");
    add(U"above", U"");  // nothing to translate
    add(U"abcд", U"y");  // reachable, but cannot be stored
    return set.Finish();
}

// Writes the source's word list, leaving out `skip`, and compiles it.
std::vector<uint8_t> Build(const TempFolder& dir, const ImportResult& source,
                           const std::u32string& skip = {}) {
    std::vector<WordListLine> lines;
    for (const Headword& headword : source.headwords) {
        const std::u32string text = ComposeTranslation(headword.senses, 255).text;
        if (!text.empty() && headword.text != skip) lines.push_back({headword.text, text});
    }
    WriteWordListFile(dir.File("German.txt"), lines, {"test"});
    tools::CompileOptions options;
    options.outDir = dir.File("data");
    options.lists = {{"German", dir.File("German.txt")}};
    tools::Compile(options);
    std::ifstream in(dir.File("data/index.img"), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Coverage, ListsEveryReachableHeadwordOfCompiledData) {
    TempFolder dir;
    std::filesystem::create_directories(dir.File("data"));
    const ImportResult source = Source();
    TTranslator translator(Build(dir, source));
    translator.SetDefinitionFile(dir.File("data/German.dat"));
    const LanguageCoverage coverage = CheckCoverage(translator, source);

    EXPECT_EQ(coverage.headwords, 13u);
    EXPECT_EQ(coverage.longerThan30, 1u);
    EXPECT_EQ(coverage.nonLetterInFirstThree, 2u);  // 'hood, 3-D
    EXPECT_EQ(coverage.noTranslationInSource, 1u);
    EXPECT_EQ(coverage.cannotBeStored, 1u);
    EXPECT_EQ(coverage.reachable, 8u);
    EXPECT_EQ(coverage.listed, 8u);
    EXPECT_TRUE(coverage.missing.empty());
    EXPECT_EQ(coverage.lookupErrors, 0u);

    const RecordUse use = MeasureRecordUse(dir.File("data/German.dat"));
    EXPECT_GT(use.lastRecordOffset, 0u);
    EXPECT_GT(use.fileBytes, use.lastRecordOffset - 80);
}

TEST(Coverage, NoticesAHeadwordThatIsNotListed) {
    TempFolder dir;
    std::filesystem::create_directories(dir.File("data"));
    const ImportResult source = Source();
    TTranslator translator(Build(dir, source, U"go-ahead"));
    translator.SetDefinitionFile(dir.File("data/German.dat"));
    const LanguageCoverage coverage = CheckCoverage(translator, source);
    EXPECT_EQ(coverage.listed, 7u);
    EXPECT_EQ(coverage.missing, std::vector<std::string>{"go ahead"});
    EXPECT_LT(coverage.Percent(), 99.9);
}

TEST(Coverage, RefusesADefinitionsFileTooShortForItsDirectory) {
    TempFolder dir;
    test::WriteFile(dir.File("short.dat"), std::string(1000, 'x'));
    EXPECT_THROW(MeasureRecordUse(dir.File("short.dat")), ImportError);
    EXPECT_THROW(MeasureRecordUse(dir.File("missing.dat")), ImportError);
}

TEST(WordListWriter, WritesWhatTheCompilerReadsBackExactly) {
    const std::vector<WordListLine> lines = {
        {U"zebra", U"Zebra n"},
        {U"back\\slash", U"a \\ b, c\\n; d\ttab"},
        {U"Ölpest", U"oil spill"},
        {U"ab", U"x"},
    };
    std::ostringstream out;
    WriteWordList(out, lines, {"Generated for a test."});
    EXPECT_TRUE(out.str().starts_with("# Generated for a test.\nab\tx\nback\\slash\t"));

    std::istringstream in(out.str());
    const tools::WordList read = tools::ReadWordList(in, "test.txt");
    ASSERT_EQ(read.entries.size(), 4u);
    EXPECT_EQ(read.entries[1].headword, u"back\\slash");
    EXPECT_EQ(read.entries[1].translation, u"a \\ b, c\\n; d\ttab");
    EXPECT_EQ(read.entries[2].headword, u"zebra");
    EXPECT_EQ(read.entries[3].headword, u"Ölpest");  // bytewise: after ASCII
}

// A second import into the same word list replaces the first one whole,
// under a name outside ASCII too. (std::rename does not replace an
// existing file on Windows, so the second full-data build failed there.)
TEST(WordListWriter, ReplacesAnExistingWordList) {
    TempFolder dir;
    const std::string path = lexivane::Utf8FromPath(dir.Path()) +
                             "/Fran\xC3\xA7"
                             "ais \xCE\xBB.txt";
    WriteWordListFile(path, {{U"cat", U"chat"}}, {});
    WriteWordListFile(path, {{U"dog", U"chien"}}, {});
    std::ifstream in(lexivane::PathFromUtf8(path), std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
    EXPECT_EQ(written, "dog\tchien\n");
}

}  // namespace
}  // namespace lexivane::import
