// The word search on small dictionaries: what is typed is cut to plain
// letters and lower-cased, rows come shortest first without the empty
// translations, a failing lookup keeps the rows found before it; and the
// rules for a headword (which letters list it, how its row shows it) agree
// with what the search lists.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Errors.h"
#include "Format.h"
#include "TempFolder.h"
#include "TestData.h"
#include "WordSearch.h"

namespace lexivane {
namespace {

using testdata::TestDictionary;
using Rows = std::vector<SearchRow>;

// Each test fills a TestDictionary, hands it to Load and then calls Search. Load has to come
// first: Translator is null until then and Search dereferences it.
class WordSearchTest : public ::testing::Test {
  protected:
    // The index goes to the translator in memory and the definitions through a file on disk; both
    // are made from the same dictionary, so they belong together.
    void Load(const TestDictionary& dictionary) {
        const std::string path = Dir.File("Test.dat");
        testdata::WriteFile(path, dictionary.Definitions());
        Translator = std::make_unique<TTranslator>(dictionary.IndexImage());
        Translator->SetDefinitionFile(path);
    }

    // Starts from an empty list, so the result holds this call's rows alone. If the lookup throws,
    // those rows are lost; a test that needs them calls SearchWord with a list of its own.
    Rows Search(std::u16string_view typed) {
        Rows rows;
        SearchWord(*Translator, typed, rows);
        return rows;
    }

    // Declared before Translator, so destroyed after it: the translator is gone before the folder
    // holding its definitions file.
    support::TempFolder Dir;
    std::unique_ptr<TTranslator> Translator;
};

TEST_F(WordSearchTest, ListsPlainLettersLowerCasedShortestFirst) {
    TestDictionary dictionary;
    // Added before the shorter "house", so a search that kept the order of adding would fail the
    // comparison.
    dictionary.Add(u"houses", u"Häuser");
    dictionary.Add(u"house", u"Haus");
    dictionary.Add(u"housemaid", u"");  // nothing to show: not listed
    dictionary.Add(u"house-proud", u"ordnungsliebend");
    dictionary.Add(u"hound", u"Jagdhund");
    dictionary.Add(u"little (= javanese) cormorant", u"Mohrenscharbe");
    Load(dictionary);

    const Rows house{
        {u"house", u"Haus"}, {u"houses", u"Häuser"}, {u"house-proud", u"ordnungsliebend"}};
    EXPECT_EQ(Search(u"house"), house);
    // The hyphen and the digit are dropped and the capital lowered, which leaves "house".
    EXPECT_EQ(Search(u"Hou-se1"), house);
    EXPECT_EQ(Search(u"HOUSE"), house);
    EXPECT_EQ(Search(u"little"), (Rows{{u"little (= javanese) cormorant", u"Mohrenscharbe"}}));
    EXPECT_EQ(Search(u""), Rows{});
    // No letter is left after the cut, so this behaves like the empty word.
    EXPECT_EQ(Search(u"1 - 2"), Rows{});
}

TEST_F(WordSearchTest, LooksUpNothingLongerThanTheLimit) {
    const std::u16string longest(MaxWordLength, u'a');
    TestDictionary dictionary;
    dictionary.Add(longest, u"longest");
    Load(dictionary);

    EXPECT_EQ(Search(longest), (Rows{{longest, u"longest"}}));
    // The word one letter too long is not shortened to fit: that would have listed the headword of
    // exactly MaxWordLength letters.
    EXPECT_EQ(Search(longest + u"a"), Rows{});
}

TEST_F(WordSearchTest, FailingLookupKeepsTheRowsOfEarlierPasses) {
    TestDictionary dictionary;
    dictionary.Add(u"dog", u"Hund");
    // Lengths decide what is kept: "dog" (3 letters) is listed before "dogs" (4) throws, and
    // "dogma" (5) is never listed.
    dictionary.AddRecord(u"dogs", testdata::OverflowingRecord());
    dictionary.Add(u"dogma", u"Dogma");
    Load(dictionary);

    // A row already present shows that the search appends to the caller's list and that a failure
    // does not clear it.
    Rows rows{{u"kept", u"from before"}};
    EXPECT_THROW(SearchWord(*Translator, u"dog", rows), OverflowError);
    EXPECT_EQ(rows, (Rows{{u"kept", u"from before"}, {u"dog", u"Hund"}}));
}

TEST(WordSearchRules, TypesTheFewestLettersThatListAHeadword) {
    const struct {
        const char16_t* headword;
        Reach reach;
        const char16_t* typed;
        // Null means the headword is shown unchanged. In these cases a non-letter among the first
        // three characters is shown as a space: "go-ahead" is typed as "go" and shown as "go
        // ahead", while "a--z" gets two spaces.
        const char16_t* shown;
    } cases[] = {
        {u"house", Reach::Reachable, u"hou", u"house"},
        {u"House", Reach::Reachable, u"hou", u"house"},
        // The capital comes after the typed letters.
        {u"abcDef", Reach::Reachable, u"abc", u"abcDef"},
        {u"ice cream", Reach::Reachable, u"ice", u"ice cream"},
        {u"go-ahead", Reach::Reachable, u"go", u"go ahead"},
        {u"go", Reach::Reachable, u"go", u"go"},
        {u"a", Reach::Reachable, u"a", u"a"},
        {u"A.", Reach::Reachable, u"a", u"a "},
        {u"a--z", Reach::Reachable, u"a", u"a  z"},
        {u"ab=c", Reach::Reachable, u"ab", u"ab c"},
        {u"Ölpest", Reach::NonLetterInFirstThree, u"", u""},
        {u"a-b", Reach::NonLetterInFirstThree, u"", u""},
        {u"'hood", Reach::NonLetterInFirstThree, u"", u""},
        {u"3-D", Reach::NonLetterInFirstThree, u"", u""},
        {u"ab\\c", Reach::NonLetterInFirstThree, u"", u""},  // a backslash hashes as no letter does
        {u"", Reach::NonLetterInFirstThree, u"", u""},
        {u"abcdefghijklmnopqrstuvwxyzabcd", Reach::Reachable, u"abc", nullptr},
        {u"abcdefghijklmnopqrstuvwxyzabcde", Reach::TooLong, u"", u""},
    };
    for (const auto& c : cases) {
        const std::u16string headword = c.headword;
        const Reachability found = FindReachability(headword);
        // The length stands for the case in a failure message, as a narrow stream cannot print
        // char16_t text.
        EXPECT_EQ(found.reach, c.reach) << headword.size();
        EXPECT_EQ(found.typed, c.typed) << headword.size();
        if (found.reach == Reach::Reachable) {
            EXPECT_EQ(ShownHeadword(headword, found.typed), c.shown ? c.shown : headword);
        }
    }
}

// The rule for a headword, checked against the search itself: for every
// typed word, the rows listed are exactly the headwords the rule says it
// lists, shown as the rule says.
TEST_F(WordSearchTest, RulesAgreeWithWhatTheSearchLists) {
    const std::u16string headwords[] = {
        u"a",
        u"A.",
        u"ab",
        u"ab initio",
        u"ab-cd",
        u"abc",
        u"abcDef",
        u"abcdeg",
        u"ab\\c",
        u"a-b",
        u"go",
        u"go-ahead",
        u"going",
        u"good",
        u"Go",
        u"ice cream",
        u"ice-cold",
        u"iced",
        u"'hood",
        u"3-D",
        u"house",
        u"House",
        u"houses",
        u"ab=c",
        std::u16string(MaxWordLength, u'h'),
        std::u16string(MaxWordLength + 1, u'h'),
    };
    const std::u16string typedWords[] = {
        u"a",  u"ab",  u"abc",  u"abcd", u"abcde", u"g",   u"go",    u"goo",    u"goi", u"i",
        u"ic", u"ice", u"icec", u"iced", u"h",     u"hou", u"house", u"houses", u"hh",  u"hhhhh"};
    TestDictionary dictionary;
    // Every headword needs a translation that is not empty, or the search would leave out its row
    // and disagree with the rule.
    for (const std::u16string& headword : headwords) dictionary.Add(headword, u"x");
    Load(dictionary);

    for (const std::u16string& typed : typedWords) {
        // Narrowing letter by letter works because the typed words are all ASCII.
        SCOPED_TRACE(std::string(typed.begin(), typed.end()));
        std::vector<std::u16string> expected;
        for (const std::u16string& headword : headwords) {
            if (SearchLists(typed, headword)) expected.push_back(ShownHeadword(headword, typed));
        }
        std::vector<std::u16string> listed;
        for (const auto& row : Search(typed)) listed.push_back(row.first);
        // Only the content is compared here, not the order. Sorted vectors also keep duplicates,
        // which a set would merge: "house" and "House" can both be shown as "house".
        std::sort(expected.begin(), expected.end());
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, expected);
    }
}

}  // namespace
}  // namespace lexivane
