// The compiler end to end: the sample word lists compiled and every
// headword looked up through the engine, exactly and as the window's word
// search does; repeatable output; a failed run that changes nothing.
#include <gtest/gtest.h>

#include <fstream>

#include "CompileError.h"
#include "Compiler.h"
#include "Languages.h"
#include "TempFolder.h"
#include "ToolsTestSupport.h"
#include "Translator.h"
#include "WordList.h"
#include "WordLookup.h"
#include "WordSearch.h"

namespace lexivane::tools {
namespace {

namespace fs = std::filesystem;
using support::TempFolder;
using test::ReadBytes;

const fs::path SampleLists = LEXIVANE_SAMPLE_LISTS;

// One list for each entry of Languages, in that order, read from the sample file that bears the
// language's name. The test of a failed run replaces a list by its position here.
CompileOptions SampleOptions(const fs::path& out) {
    CompileOptions options;
    options.outDir = out.string();
    for (const Language& language : Languages) {
        options.lists.push_back(
            {language.name, (SampleLists / (std::string(language.name) + ".txt")).string()});
    }
    return options;
}

// Looks for the exact pair at any position, since one lookup can return several rows, as with
// headwords that differ only in case.
bool HasRow(const std::vector<std::pair<std::u16string, std::u16string>>& rows,
            const std::u16string& key, const std::u16string& value) {
    return std::find(rows.begin(), rows.end(), std::make_pair(key, value)) != rows.end();
}

class CompilerRoundTripTest : public ::testing::Test {
  protected:
    // The test framework builds a new fixture for each test, so no test sees another's output.
    TempFolder Folder;
};

TEST_F(CompilerRoundTripTest, EverySampleHeadwordIsFoundWithItsTranslation) {
    const CompileReport report = Compile(SampleOptions(Folder.Path()));
    ASSERT_EQ(report.languages.size(), Languages.size());
    const std::vector<uint8_t> index = ReadBytes(Folder.Path() / "index.img");
    // A single translator serves the whole loop: the index is common to all languages, and only
    // the definitions file is switched for each list.
    TTranslator translator(index);

    size_t searched = 0;
    for (const LanguageList& list : SampleOptions(Folder.Path()).lists) {
        translator.SetDefinitionFile(
            (Folder.Path() / FindLanguage(list.language)->fileName).string());
        const WordList words = ReadWordListFile(list.path);
        for (const WordListEntry& entry : words.entries) {
            SCOPED_TRACE(list.language + " " + entry.location);
            const WordResult exact = LookUpExactly(translator, entry.headword);
            EXPECT_EQ(exact.code, 0);
            EXPECT_TRUE(HasRow(exact.rows, entry.headword, entry.translation));

            // Typing every leading letter also checks the letters past the
            // third against the stored suffixes.
            const std::u16string typed = SearchedLetters(entry.headword.substr(
                0, entry.headword.find_first_not_of(
                       u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")));
            // Some headwords are not listed for their own leading letters, so they get the exact
            // lookup only. With "ab-", for example, the letters handed to SearchedLetters are
            // "ab", as the cut falls at the first character outside A-Z and a-z.
            if (!SearchLists(typed, entry.headword)) continue;
            ++searched;
            const WordResult search = SearchWord(translator, typed);
            // The two lookups differ on an empty translation: the exact one above must still
            // return the row, while the word search must leave it out.
            EXPECT_EQ(HasRow(search.rows, ShownHeadword(entry.headword, typed), entry.translation),
                      !entry.translation.empty());
        }
    }
    // Keeps the test from passing with nearly every headword skipped by the condition above.
    EXPECT_GT(searched, 300u);
}

// The runs write to different folders, so output that took in its own path would differ as well as
// output that depended on time or on chance order.
TEST_F(CompilerRoundTripTest, SameInputGivesByteIdenticalOutput) {
    Compile(SampleOptions(Folder.Path() / "one"));
    Compile(SampleOptions(Folder.Path() / "two"));
    for (const fs::directory_entry& file : fs::directory_iterator(Folder.Path() / "one")) {
        SCOPED_TRACE(file.path().filename().string());
        EXPECT_EQ(ReadBytes(file.path()),
                  ReadBytes(Folder.Path() / "two" / file.path().filename()));
    }
}

TEST_F(CompilerRoundTripTest, FailedRunLeavesPreviousOutputIntact) {
    Compile(SampleOptions(Folder.Path()));
    const std::vector<uint8_t> index = ReadBytes(Folder.Path() / "index.img");
    const std::vector<uint8_t> german = ReadBytes(Folder.Path() / "German.dat");
    // A default-made directory iterator is the end, so the distance is the number of entries in
    // the folder.
    const size_t files = std::distance(fs::directory_iterator(Folder.Path()), {});

    test::WriteText(Folder.Path() / "bad.txt", "house\tHaus\nno tab on this line\n");
    CompileOptions bad = SampleOptions(Folder.Path());
    // Only the second list is bad. The others stay sound, so the run has valid input that it could
    // have written out before failing.
    bad.lists[1].path = (Folder.Path() / "bad.txt").string();
    try {
        Compile(bad);
        FAIL() << "a bad word list compiled";
    } catch (const InputError& error) {
        EXPECT_NE(std::string(error.what()).find("bad.txt:2: missing tab"), std::string::npos);
    }
    // A list that cannot be opened is a different error from one with a bad line, and must leave
    // the output alone just the same.
    bad.lists[1].path = (Folder.Path() / "missing.txt").string();
    EXPECT_THROW(Compile(bad), FileError);

    EXPECT_EQ(ReadBytes(Folder.Path() / "index.img"), index);
    EXPECT_EQ(ReadBytes(Folder.Path() / "German.dat"), german);
    // The count also catches a partial or temporary file left behind by either failed run, which
    // comparing the two known files would not show.
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder.Path()), {}), files + 1);  // bad.txt
}

TEST_F(CompilerRoundTripTest, ListsMayShareAndLackHeadwords) {
    test::WriteText(Folder.Path() / "de.txt", "Polish\tpolnisch\npolish\tpolieren\nab-\tab\n");
    test::WriteText(Folder.Path() / "fr.txt", "polish\tpolir\nzebra\tzèbre\n");
    CompileOptions options;
    options.outDir = (Folder.Path() / "out").string();
    options.lists = {{"German", (Folder.Path() / "de.txt").string()},
                     {"French", (Folder.Path() / "fr.txt").string()}};
    const CompileReport report = Compile(options);
    // Polish, polish, ab- and zebra: the headword in both lists counts once, while a difference in
    // case makes two.
    EXPECT_EQ(report.headwords, 4u);

    TTranslator translator(ReadBytes(Folder.Path() / "out" / "index.img"));
    translator.SetDefinitionFile(options.outDir + "/French.dat");
    const WordResult polish = LookUpExactly(translator, u"polish");
    // The exact lookup ignores case and so meets both spellings. The French list has only the
    // lower-case one, which leaves the other row with an empty text.
    EXPECT_EQ(polish.rows, (std::vector<std::pair<std::u16string, std::u16string>>{
                               {u"polish", u""}, {u"polish", u"polir"}}));
    // The index knows "ab-" from the German list alone; with the French file set, the code is 1
    // and not the 0 of a headword that the list has.
    EXPECT_EQ(LookUpExactly(translator, u"ab-").code, 1);
    // The word search drops the spelling without a French text, so one row is left of the two
    // above.
    EXPECT_EQ(SearchWord(translator, u"Polish").rows.size(), 1u);
}

}  // namespace
}  // namespace lexivane::tools
