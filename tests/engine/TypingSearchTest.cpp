// Typing on: the rows of each keystroke must be those of a fresh search,
// whether the last rows were narrowed or searched again. On small
// dictionaries for the cases that must search again, and on the full
// German data for every prefix of a few hundred of its headwords.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Errors.h"
#include "TempFolder.h"
#include "TestData.h"
#include "TypingSearch.h"

namespace lexivane {
namespace {

using testdata::TestDictionary;
using Rows = std::vector<SearchRow>;

Rows FreshSearch(TTranslator& translator, std::u16string_view typed) {
    Rows rows;
    SearchWord(translator, typed, rows);
    return rows;
}

class TypingSearchTest : public ::testing::Test {
  protected:
    void Load(const TestDictionary& dictionary) {
        Write(dictionary);
        Translator = std::make_unique<TTranslator>(dictionary.IndexImage());
        Translator->SetDefinitionFile(Path);
    }
    void Write(const TestDictionary& dictionary) {
        testdata::WriteFile(Path, dictionary.Definitions());
    }

    // Types `typed` letter by letter (backspacing when shorter than the last
    // text) and checks every step against a fresh search.
    void TypeAndCompare(const std::vector<std::u16string>& steps) {
        for (const std::u16string& typed : steps) {
            SCOPED_TRACE(std::string(typed.begin(), typed.end()));
            Typing.Search(*Translator, typed);
            EXPECT_EQ(Typing.Rows(), FreshSearch(*Translator, typed));
        }
    }

    support::TempFolder Dir;
    std::string Path = Dir.File("Test.dat");
    std::unique_ptr<TTranslator> Translator;
    TypingSearch Typing;
};

TEST_F(TypingSearchTest, NarrowsByTheLookupsOwnRule) {
    TestDictionary dictionary;
    // Capitals and other characters among the first three are replaced by
    // the typed letters; from the fourth on, the headword must match
    // exactly, capitals and spaces included.
    for (const char16_t* headword :
         {u"abc", u"abcDef", u"abcdeg", u"ABCdef", u"ab-cde", u"abc def", u"abcdef gh", u"abcdefgh",
          u"abd", u"ab", u"a", u"abcd\u00e9f", u"abcde"}) {
        dictionary.Add(headword, std::u16string(u"T ") + headword);
    }
    dictionary.Add(u"abcdx", u"");  // never listed
    Load(dictionary);

    TypeAndCompare({u"a", u"ab", u"abc", u"abcd", u"abcde", u"abcdef", u"abcdefg", u"abcdefgh",
                    u"abcdefghi", u"abcdef", u"abcd", u"abC-d", u"abcde", u"ab", u"abcde"});
    Typing.Search(*Translator, u"abcde");
    EXPECT_EQ(Typing.Rows(), (Rows{{u"abcde", u"T abcde"},
                                   {u"abcdeg", u"T abcdeg"},
                                   {u"abcdef", u"T ABCdef"},
                                   {u"abcdefgh", u"T abcdefgh"},
                                   {u"abcdef gh", u"T abcdef gh"}}));
}

// A list may show the rows where they lie; the next search must not change
// them under it, whether it narrows them, searches afresh or lists nothing.
TEST_F(TypingSearchTest, RowsHeldByAListStayAsTheyWere) {
    TestDictionary dictionary;
    for (const char16_t* headword : {u"house", u"houses", u"housing", u"hound"}) {
        dictionary.Add(headword, std::u16string(u"T ") + headword);
    }
    Load(dictionary);
    for (const char16_t* next : {u"house", u"hound", u""}) {
        Typing.Search(*Translator, u"hou");
        const SharedRows held = Typing.Shared();
        const Rows before = *held;
        Typing.Search(*Translator, next);
        EXPECT_EQ(*held, before);
        EXPECT_EQ(Typing.Rows(), FreshSearch(*Translator, next));
    }
    // Let go, they are listed into again: still what a fresh search gives.
    Typing.Search(*Translator, u"hou");
    Typing.Search(*Translator, u"hous");
    EXPECT_EQ(Typing.Rows(), FreshSearch(*Translator, u"hous"));
}

TEST_F(TypingSearchTest, SeesADefinitionsFileRewrittenBetweenKeystrokes) {
    TestDictionary before;
    before.Add(u"house", u"Haus");
    before.Add(u"housing", u"Wohnung");
    Load(before);
    Typing.Search(*Translator, u"hous");

    TestDictionary after;
    after.Add(u"house", u"Gebäude");
    after.Add(u"housing", u"Wohnung");
    Write(after);
    Typing.Search(*Translator, u"house");
    EXPECT_EQ(Typing.Rows(), (Rows{{u"house", u"Gebäude"}}));

    // Another file chosen: searched there.
    const std::string other = Dir.File("Other.dat");
    testdata::WriteFile(other, before.Definitions());
    Translator->SetDefinitionFile(other);
    Typing.Search(*Translator, u"house");
    EXPECT_EQ(Typing.Rows(), (Rows{{u"house", u"Haus"}}));
}

TEST_F(TypingSearchTest, SearchThatRaisedIsSearchedAgain) {
    TestDictionary dictionary;
    dictionary.Add(u"dog", u"Hund");
    dictionary.AddRecord(u"dogs", testdata::OverflowingRecord());
    Load(dictionary);

    EXPECT_THROW(Typing.Search(*Translator, u"dog"), OverflowError);
    EXPECT_EQ(Typing.Rows(), (Rows{{u"dog", u"Hund"}}));
    // The rows of "dog" hold no "dogs"; narrowing them would list nothing
    // and raise nothing.
    EXPECT_THROW(Typing.Search(*Translator, u"dogs"), OverflowError);
    EXPECT_EQ(Typing.Rows(), Rows{});
}

#ifndef LEXIVANE_FILES_DIR
#define LEXIVANE_FILES_DIR ""
#endif

// Every prefix of headwords taken evenly from the rows of these, typed on
// letter by letter, then backspaced.
TEST(TypingSearchFullData, ListsWhatAFreshSearchListsForEveryPrefix) {
    const std::filesystem::path definitions = LEXIVANE_FILES_DIR "/German.dat";
    std::ifstream in(LEXIVANE_DATA_DIR "/index.img", std::ios::binary);
    if (!in || !std::filesystem::exists(definitions)) GTEST_SKIP() << "no German data built";
    const std::vector<uint8_t> image((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    TTranslator translator(image);
    translator.SetDefinitionFile(definitions);

    constexpr size_t WordsPerSeed = 13;
    std::vector<std::u16string> words;
    for (const char16_t* seed : {u"con", u"pro", u"tra", u"int", u"und", u"sub", u"ove", u"hou",
                                 u"abs", u"bea", u"che", u"dis", u"ele", u"fin", u"gra", u"hal",
                                 u"imp", u"lig", u"mar", u"nat", u"par", u"rec", u"sta", u"wat"}) {
        const Rows rows = FreshSearch(translator, seed);
        const size_t step = std::max<size_t>(1, rows.size() / WordsPerSeed);
        for (size_t i = 0; i < rows.size(); i += step) words.push_back(rows[i].first);
    }
    if (words.size() < 200) GTEST_SKIP() << "the German data is the sample";

    TypingSearch typing;
    size_t compared = 0;
    size_t kept = 0;
    for (const std::u16string& headword : words) {
        const std::u16string letters = PlainLetters(headword);
        std::vector<std::u16string> steps;
        for (size_t n = 1; n <= letters.size(); ++n) steps.push_back(letters.substr(0, n));
        for (size_t n = letters.size(); n-- > 1;) steps.push_back(letters.substr(0, n));
        for (const std::u16string& typed : steps) {
            // Some rows of the last step: the first, one between, the last.
            std::vector<std::u16string> probes;
            for (size_t at : {size_t{0}, typing.Rows().size() / 2, typing.Rows().size() - 1}) {
                if (at < typing.Rows().size()) probes.push_back(typing.Rows()[at].first);
            }
            typing.Search(translator, typed);
            ASSERT_EQ(typing.Rows(), FreshSearch(translator, typed))
                << std::string(typed.begin(), typed.end());
            ++compared;
            // Once a step is seen to have narrowed, each of those rows is
            // kept exactly when it is still listed.
            const auto listed = [&](const std::u16string& headword) {
                return std::any_of(typing.Rows().begin(), typing.Rows().end(),
                                   [&](const SearchRow& row) { return row.first == headword; });
            };
            const bool narrowed = std::any_of(probes.begin(), probes.end(), [&](const auto& h) {
                return typing.KeptOnNarrowing(h);
            });
            for (const std::u16string& probe : probes) {
                EXPECT_TRUE(!typing.KeptOnNarrowing(probe) || listed(probe));
                if (narrowed) EXPECT_EQ(typing.KeptOnNarrowing(probe), listed(probe));
            }
            kept += narrowed ? 1 : 0;
        }
    }
    RecordProperty("prefixes", static_cast<int>(compared));
    RecordProperty("narrowed steps that kept a row", static_cast<int>(kept));
}

}  // namespace
}  // namespace lexivane
