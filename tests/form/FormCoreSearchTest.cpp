// The search as you type, on the sample data: the word cut down to plain
// letters with the caret put back, one search for the cleaned word, the
// rows and the status text, the column fit and its 16-bit limits, and a
// failed lookup that keeps the rows found before it.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "Errors.h"
#include "FileIdentity.h"
#include "HandedOverText.h"
#include "SampleForm.h"
#include "TestData.h"
#include "Translator.h"

namespace lexivane::formtest {
namespace {

using Texts = std::vector<std::u16string>;

const Texts House{u"house=Haus", u"housed=untergebracht", u"houses=Häuser", u"household=Haushalt",
                  u"housekeeper=Haushälterin, Wirtschafterin"};

std::u16string StatusFor(const Texts& rows) {
    if (rows.empty()) return u"";
    const std::string count = std::to_string(rows.size());
    return u" Entries: " + std::u16string(count.begin(), count.end());
}

class FormCoreSearchTest : public ::testing::Test {
  protected:
    SampleForm form;
    FakeView& View() { return *form.view; }

    void StartWithGerman() {
        form.StartWith(u"German");
        ASSERT_EQ(View().down, "German");
    }
};

TEST_F(FormCoreSearchTest, TypedOrPastedTextIsCleanedAndSearched) {
    const struct {
        const char* name;
        std::u16string input;
        bool paste;
        std::u16string word;
        int caret;
        Texts rows;
    } cases[] = {
        {"pasting a1b", u"a1b", true, u"ab", 2, {u"ab initio=von Anfang an"}},
        {"a digit typed after a", u"a1", false, u"a", 1, {u"a=ein, eine"}},
        {"pasting ice-cream", u"ice-cream", true, u"icecream", 8, {}},
        {"accented letters go", u"café", true, u"caf", 3, {u"café=Café"}},
        {"house: longer headwords follow, shortest first", u"house", false, u"house", 5, House},
        {"capitals are looked up in lower case", u"HOUSE", false, u"HOUSE", 5, House},
        {"go: only what follows a space or hyphen",
         u"go",
         false,
         u"go",
         2,
         {u"go=gehen, fahren", u"go on=weitermachen, fortfahren; los geht's",
          u"go ahead=grünes Licht, Genehmigung"}},
    };
    StartWithGerman();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        View().Replace(u"");
        if (c.paste) {
            View().Paste(c.input);
        } else {
            View().Type(c.input);
        }
        EXPECT_EQ(View().word, c.word);
        EXPECT_EQ(View().WordCaret(), c.caret);
        EXPECT_EQ(RowTexts(View()), c.rows);
        EXPECT_EQ(View().status, StatusFor(c.rows));
        EXPECT_TRUE(View().errors.empty());
    }
}

// Text from outside the window goes the way of typed text: cleaned and
// searched once, after a cut to the limit; the word box then has the focus
// with the word selected. Empty text keeps the word.
TEST_F(FormCoreSearchTest, HandedOverTextIsTypedIn) {
    const std::u16string beyond =
        u"house" + std::u16string(MaxHandedOverLength - 5, u' ') + u"hold";
    const struct {
        const char* name;
        std::u16string text;
        std::u16string word;
        Texts rows;
        int searches;
    } cases[] = {
        {"spaces and punctuation go", u"  ice-cream!\n", u"icecream", {}, 1},
        {"cut before cleaning", beyond, u"house", House, 1},
        {"empty text keeps the word", u"", u"house", House, 0},
    };
    StartWithGerman();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        View().focus = FakeView::Focus::None;
        const int batches = View().batches;
        form.core->RunGuarded([&] { form.core->TypeHandedOverText(c.text); });
        EXPECT_EQ(View().word, c.word);
        EXPECT_EQ(RowTexts(View()), c.rows);
        EXPECT_EQ(View().status, StatusFor(c.rows));
        EXPECT_EQ(View().batches - batches, c.searches);
        EXPECT_EQ(View().focus, FakeView::Focus::Word);
        EXPECT_TRUE(View().wordSelected);
        EXPECT_TRUE(View().errors.empty());
    }
}

TEST_F(FormCoreSearchTest, HeadwordWithAnEqualsSignStaysWhole) {
    StartWithGerman();
    View().Type(u"little");
    ASSERT_EQ(View().rows.size(), 1u);
    EXPECT_EQ(View().rows[0].first, u"little (= javanese) cormorant");
    EXPECT_EQ(View().rows[0].second, u"Mohrenscharbe");
}

TEST_F(FormCoreSearchTest, CleanedTextIsSearchedOnce) {
    StartWithGerman();
    const int changes = View().changes;
    const int batches = View().batches;
    View().Paste(u"a1b");
    EXPECT_EQ(View().changes - changes, 2);  // the pasted text and the cleaned one
    EXPECT_EQ(View().batches - batches, 1);
}

TEST_F(FormCoreSearchTest, CaretReturnsWhereItWasInTheMiddle) {
    StartWithGerman();
    View().Type(u"hose");
    View().SetWordCaret(2);
    View().Type(u"7");
    EXPECT_EQ(View().word, u"hose");
    EXPECT_EQ(View().WordCaret(), 3);
}

TEST_F(FormCoreSearchTest, DeletingTheLastLetterEmptiesTheRowsAndKeepsTheWidths) {
    StartWithGerman();
    View().Type(u"a");
    EXPECT_EQ(RowTexts(View()), Texts{u"a=ein, eine"});
    const int keyWidth = View().keyWidth;
    const int valueWidth = View().valueWidth;
    EXPECT_EQ(keyWidth, 1 * FakeView::LetterWidth + 10);
    View().Replace(u"");
    EXPECT_TRUE(View().rows.empty());
    EXPECT_EQ(View().status, u"");
    EXPECT_EQ(View().keyWidth, keyWidth);
    EXPECT_EQ(View().valueWidth, valueWidth);
}

// The key column is the widest headword plus its padding; the value column
// takes what is left of the client width less the slack, never less than
// nothing.
TEST_F(FormCoreSearchTest, ColumnsFitTheWidestHeadword) {
    StartWithGerman();
    View().Type(u"house");
    const int key = 11 * FakeView::LetterWidth + 0 + 10;  // "housekeeper"
    EXPECT_EQ(View().keyWidth, key);
    EXPECT_EQ(form.core->KeyColumnWidth(), key);
    EXPECT_EQ(View().valueWidth, View().clientWidth - key - 2);
    View().clientWidth = 50;
    form.core->GrdColWidth();
    EXPECT_EQ(View().keyWidth, key);
    EXPECT_EQ(View().valueWidth, 0);
    EXPECT_EQ(form::ValueColumnWidth(key + 2, key), 0);
    EXPECT_EQ(form::ValueColumnWidth(key + 3, key), 1);
}

// Typing on lists fewer of the same rows; the key column fits the widest
// headword listed as a fresh search would fit it, whether the widest of the
// rows before stays among them (then it is not measured again) or not.
TEST_F(FormCoreSearchTest, TypingOnFitsTheKeyColumnAsAFreshSearchDoes) {
    // A file written this lately might still change unseen, and every
    // search reads it afresh; typing on narrows only once it is older.
    std::this_thread::sleep_for(TimestampTick);
    StartWithGerman();
    for (const char16_t* word : {u"hou", u"hous", u"house", u"househ", u"hous", u"housi",
                                 u"housing", u"h", u"hou", u"houses"}) {
        SCOPED_TRACE(std::string(word, word + std::char_traits<char16_t>::length(word)));
        const int measuresBefore = View().measures;
        View().Replace(word);
        std::size_t widest = 0;
        for (const auto& row : View().rows) widest = std::max(widest, row.first.size());
        EXPECT_EQ(View().keyWidth, static_cast<int>(widest) * FakeView::LetterWidth + 10);
        // "housekeeper", the widest, stays listed.
        if (std::u16string_view(word) == u"house") {
            EXPECT_EQ(View().measures, measuresBefore);
        }
    }
}

TEST_F(FormCoreSearchTest, AWordOfThirtyOneLettersIsNotLookedUp) {
    StartWithGerman();
    View().Type(u"house");
    View().Replace(u"abcdefghijklmnopqrstuvwxyzabcde");
    EXPECT_TRUE(View().rows.empty());
    EXPECT_EQ(View().status, u"");
    EXPECT_EQ(View().keyWidth, 10);
    EXPECT_EQ(View().valueWidth, View().clientWidth - 10 - 2);
    EXPECT_TRUE(View().errors.empty());
}

TEST_F(FormCoreSearchTest, WithoutALanguageTypingOnlyBlanksTheStatus) {
    form.Start();
    ASSERT_TRUE(form.core->Translator()->DefinitionFile().empty());
    View().rows = {{u"kept", u"row"}};
    View().status = u"before";
    View().Type(u"a1b-");
    EXPECT_EQ(View().word, u"a1b-");
    EXPECT_EQ(View().status, u"");
    EXPECT_EQ(RowTexts(View()), Texts{u"kept=row"});
    // Choosing a language then cleans the word and searches it.
    View().Click(LanguageNamed("German"));
    EXPECT_EQ(View().word, u"ab");
    EXPECT_EQ(RowTexts(View()), Texts{u"ab initio=von Anfang an"});
}

// The row counter and the widest width are 16-bit unsigned values; past
// them the fit fails and the widths stay as they were.
TEST_F(FormCoreSearchTest, GrdColWidthCountsIn16Bits) {
    const struct {
        const char* name;
        std::size_t rows;
        int widest;
        bool fails;
    } cases[] = {
        {"65,536 rows", 65536, 70, false},
        {"65,537 rows", 65537, 70, true},
        {"widest 65,535 pixels", 3, 65535, false},
        {"widest 65,536 pixels", 3, 65536, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.fails) {
            EXPECT_THROW(FittedKeyColumnWidth(c.rows, c.widest), RangeError);
        } else {
            EXPECT_EQ(FittedKeyColumnWidth(c.rows, c.widest), c.widest + 10);
        }
    }
    // Through the window: a failed fit leaves the column as it was.
    StartWithGerman();
    View().Type(u"house");
    const int fitted = View().keyWidth;
    View().widestOverride = 65536;
    View().Replace(u"hous");
    EXPECT_EQ(View().errors, Texts{u"Range check error"});
    EXPECT_EQ(View().keyWidth, fitted);
    EXPECT_EQ(form.core->KeyColumnWidth(), fitted);
}

// 10,001 seven-letter headwords beginning with "abc" overflow the engine's
// result store on the pass for seven letters: the error is shown once, the
// rows found before it are listed and counted, and the next word is
// searched as usual.
TEST_F(FormCoreSearchTest, ALookupErrorKeepsTheRowsFoundBeforeIt) {
    testdata::TestDictionary dictionary;
    dictionary.Add(u"abcd", u"eins");
    dictionary.Add(u"abcde", u"zwei");
    dictionary.Add(u"abcdef", u"");  // no translation: not listed
    for (int i = 0; i < 10001; ++i) {
        std::u16string word = u"abc";
        for (int n = i, k = 0; k < 4; ++k, n /= 26) word += char16_t(u'a' + n % 26);
        dictionary.Add(word, u"x");
    }
    testdata::WriteFile(form.FileOf("German"), dictionary.Definitions());
    form.UseIndexImage(dictionary.IndexImage());
    StartWithGerman();
    View().Replace(u"abc");
    EXPECT_EQ(View().errors, Texts{u"Range check error"});
    EXPECT_EQ(RowTexts(View()), (Texts{u"abcd=eins", u"abcde=zwei"}));
    EXPECT_EQ(View().status, u" Entries: 2");
    View().Replace(u"ab");
    EXPECT_EQ(View().errors.size(), 1u);
}

// An entry record whose check fails is left out of the rows, said once in
// the status bar while the file stays open, and never shown as a row.
TEST_F(FormCoreSearchTest, ADamagedEntryIsLeftOutAndReportedOnce) {
    testdata::TestDictionary dictionary;
    dictionary.Add(u"abcd", u"eins");
    testdata::Bytes damaged = testdata::EntryRecord(u"zwei");
    damaged[damaged.size() - 2] ^= 0x01;  // "zwei" would read "zweh"
    dictionary.AddRecord(u"abcde", damaged);
    dictionary.Add(u"abcdef", u"drei");
    testdata::WriteFile(form.FileOf("German"), dictionary.Definitions());
    form.UseIndexImage(dictionary.IndexImage());
    StartWithGerman();
    View().Replace(u"abc");
    EXPECT_EQ(RowTexts(View()), (Texts{u"abcd=eins", u"abcdef=drei"}));
    EXPECT_EQ(View().status,
              u" Entries: 2. Damaged entries of German.dat were left out; install the data again");
    EXPECT_TRUE(View().errors.empty());
    View().Replace(u"abcd");
    EXPECT_EQ(RowTexts(View()), (Texts{u"abcd=eins", u"abcdef=drei"}));
    EXPECT_EQ(View().status, u" Entries: 2");
}

}  // namespace
}  // namespace lexivane::formtest
