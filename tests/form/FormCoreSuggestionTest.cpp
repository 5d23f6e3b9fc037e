// The suggestions on the empty list, on the sample data: offered when a
// typed word of three letters or more lists nothing, gone when it lists
// rows; Down from the word box, Up and Down among them, Escape back; taking
// one puts its letters into the word box and makes its row current.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SampleForm.h"

namespace lexivane::formtest {
namespace {

using Rows = std::vector<SearchRow>;

const Rows HousseSuggestions{
    {u"house", u"Haus"}, {u"houses", u"Häuser"}, {u"housed", u"untergebracht"}};

class FormCoreSuggestionTest : public ::testing::Test {
  protected:
    SampleForm form;
    FakeView& View() { return *form.view; }
    FormCore& Core() { return *form.core; }
    void Run(void (FormCore::*handler)()) {
        Core().RunGuarded([&] { (Core().*handler)(); });
    }

    void SetUp() override { form.StartWith(u"German"); }
};

TEST_F(FormCoreSuggestionTest, EmptyListOffersSuggestionsBelowAHeading) {
    View().Type(u"housse");
    EXPECT_TRUE(View().rows.empty());
    EXPECT_EQ(View().status, u"");
    EXPECT_EQ(View().suggestionsHeading, u"Nothing begins with \u201Chousse\u201D. Did you mean:");
    EXPECT_EQ(View().suggestions, HousseSuggestions);
    EXPECT_EQ(View().markedSuggestion, -1);
    EXPECT_EQ(Core().Suggestions(), HousseSuggestions);

    // Same letters once the space is set aside.
    View().Replace(u"icecream");
    EXPECT_EQ(View().suggestions, (Rows{{u"ice cream", u"Eis, Speiseeis, Eiscreme"}}));
}

TEST_F(FormCoreSuggestionTest, OnlyForAnEmptyListOfThreeLettersOrMore) {
    View().Type(u"housse");
    ASSERT_FALSE(View().suggestions.empty());
    // Deleting the last letter lists rows again: the suggestions go.
    View().Replace(u"house");
    EXPECT_FALSE(View().rows.empty());
    EXPECT_TRUE(View().suggestions.empty());
    EXPECT_EQ(View().suggestionsHeading, u"");
    // Two letters that list nothing offer nothing.
    View().Replace(u"hx");
    EXPECT_TRUE(View().rows.empty());
    EXPECT_TRUE(View().suggestions.empty());
    // Nor does a word nothing is near.
    View().Replace(u"xqzzv");
    EXPECT_TRUE(View().suggestions.empty());
}

// A word of three letters or more that lists nothing and is offered
// nothing says so on the empty list, in the words of the suggestions'
// heading; the status bar stays blank. (The list and the status bar were
// both blank, as if the program had not answered.)
TEST_F(FormCoreSuggestionTest, AWordNothingBeginsWithSaysSo) {
    const std::u16string longWord(34, u'a');
    const struct {
        std::u16string typed;
        std::u16string hint;
    } cases[] = {
        {u"zzqxv", u"Nothing begins with \u201Czzqxv\u201D."},
        {longWord, u"Nothing begins with \u201C" + longWord + u"\u201D."},
        {u"house", u""},   // rows
        {u"housse", u""},  // suggestions, below their own heading
        {u"zq", u""},      // too short to say: longer headwords may begin so
        {u"", u""},
    };
    for (const auto& c : cases) {
        View().Replace(u"zzqxv");  // from a word that says so
        View().Replace(c.typed);
        SCOPED_TRACE(::testing::PrintToString(c.typed));
        EXPECT_EQ(View().hint, c.hint);
        EXPECT_EQ(Core().EmptyListHint(), c.hint);
        if (!c.hint.empty()) {
            EXPECT_TRUE(View().rows.empty());
            EXPECT_TRUE(View().suggestions.empty());
            EXPECT_EQ(View().status, u"");
        }
    }
}

// A typed word that lists rows but is no headword itself, and is an
// inflection of another headword, is offered that headword in a line
// above the rows, which stay as they are. ("mice" listed only "micelle",
// with mouse and its text out of sight.)
TEST_F(FormCoreSuggestionTest, AnInflectionOffersItsBaseFormAboveTheRows) {
    View().Type(u"waters");
    EXPECT_EQ(RowTexts(View()), (std::vector<std::u16string>{u"watershed=Wasserscheide"}));
    EXPECT_EQ(View().status, u" Entries: 1");
    EXPECT_EQ(View().baseFormLine, u"waters \u2192 water");
    EXPECT_EQ(Core().BaseForm(), (SearchRow{u"water", u"Wasser"}));
    EXPECT_TRUE(View().suggestions.empty());

    const struct {
        std::u16string typed;
        std::u16string line;
    } cases[] = {
        {u"watersh", u""},                    // no inflection of anything
        {u"water", u""},                      // a listed headword itself
        {u"housse", u""},                     // lists nothing: the suggestions offer it
        {u"Waters", u"Waters \u2192 water"},  // the word as typed
        {u"", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.typed));
        View().Replace(c.typed);
        EXPECT_EQ(View().baseFormLine, c.line);
        EXPECT_EQ(Core().BaseForm().has_value(), !c.line.empty());
    }

    // Taken by the key, it is looked up as if typed, and its row is current.
    View().Replace(u"waters");
    Core().RunGuarded([&] { Core().TakeBaseForm(true); });
    EXPECT_EQ(View().word, u"water");
    EXPECT_EQ(View().baseFormLine, u"");
    EXPECT_EQ(View().focus, FakeView::Focus::Grid);
    ASSERT_GE(View().currentRow, 0);
    EXPECT_EQ(View().rows[static_cast<size_t>(View().currentRow)],
              (SearchRow{u"water", u"Wasser"}));
    EXPECT_TRUE(View().rowCue);
    // With nothing offered, taking does nothing.
    Core().RunGuarded([&] { Core().TakeBaseForm(false); });
    EXPECT_EQ(View().word, u"water");
}

TEST_F(FormCoreSuggestionTest, KeysMoveAmongTheSuggestionsAndBack) {
    View().Type(u"housse");
    Run(&FormCore::WordBoxDown);
    EXPECT_EQ(View().focus, FakeView::Focus::Suggestions);
    EXPECT_EQ(View().markedSuggestion, 0);
    Run(&FormCore::SuggestionDown);
    Run(&FormCore::SuggestionDown);
    Run(&FormCore::SuggestionDown);  // stays on the last
    EXPECT_EQ(View().markedSuggestion, 2);
    Run(&FormCore::SuggestionUp);
    EXPECT_EQ(Core().MarkedSuggestion(), 1);
    Run(&FormCore::SuggestionEscape);
    EXPECT_EQ(View().focus, FakeView::Focus::Word);
    EXPECT_EQ(Core().MarkedSuggestion(), -1);
    EXPECT_EQ(View().word, u"housse");
}

TEST_F(FormCoreSuggestionTest, DownWithoutSuggestionsGoesToTheFirstRow) {
    View().Type(u"house");
    Run(&FormCore::WordBoxDown);
    EXPECT_EQ(View().focus, FakeView::Focus::Grid);
    EXPECT_EQ(View().currentRow, 0);
}

TEST_F(FormCoreSuggestionTest, TakingOnePutsItsLettersInTheWordBoxAndMakesItsRowCurrent) {
    View().Type(u"housse");
    Run(&FormCore::WordBoxDown);
    Run(&FormCore::SuggestionDown);
    Run(&FormCore::SuggestionEnter);  // "houses"
    EXPECT_EQ(View().word, u"houses");
    EXPECT_EQ(View().caret, 6);
    EXPECT_EQ(RowTexts(View()), (std::vector<std::u16string>{u"houses=Häuser"}));
    EXPECT_EQ(View().status, u" Entries: 1");
    EXPECT_EQ(View().focus, FakeView::Focus::Grid);
    EXPECT_EQ(View().currentRow, 0);
    EXPECT_TRUE(View().rowCue);  // reached by the keys
    EXPECT_TRUE(View().suggestions.empty());

    // A click takes the headword up to its first character that is not a
    // letter: "ice cream" puts "ice", whose search lists it further down.
    View().Replace(u"icecream");
    Core().RunGuarded([&] { Core().TakeSuggestion(0); });
    EXPECT_EQ(View().word, u"ice");
    ASSERT_GE(View().currentRow, 0);
    EXPECT_EQ(View().rows[static_cast<size_t>(View().currentRow)],
              (SearchRow{u"ice cream", u"Eis, Speiseeis, Eiscreme"}));
    EXPECT_FALSE(View().rowCue);  // reached by the mouse
}

TEST_F(FormCoreSuggestionTest, ChangingTheLanguageOffersItsOwn) {
    View().Type(u"housse");
    ASSERT_FALSE(View().suggestions.empty());
    View().Click(LanguageNamed("English"));
    for (const SearchRow& suggestion : View().suggestions) {
        EXPECT_NE(suggestion.second, u"Haus");
    }
}

// A missing or damaged suggestion file: the heading says that nothing
// begins with the word and that suggestions are unavailable, over no
// suggestion; once the file is back, the next word is offered its own.
TEST_F(FormCoreSuggestionTest, WithoutTheSuggestionFileTheHeadingSaysSoUntilItIsBack) {
    const std::u16string unavailable =
        u"Nothing begins with \u201Chousse\u201D. (Suggestions are unavailable: their file is "
        u"missing or damaged.)";
    const auto keys = SuggestionKeys::PathFor(form.FileOf("German"));
    const auto whole = form.Folder() / "whole.keys";
    std::filesystem::copy_file(keys, whole);
    const struct {
        const char* name;
        void (*damage)(const std::filesystem::path&);
    } cases[] = {
        {"missing", [](const std::filesystem::path& file) { std::filesystem::remove(file); }},
        {"cut to 100 bytes",
         [](const std::filesystem::path& file) { std::filesystem::resize_file(file, 100); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.damage(keys);
        View().Replace(u"");
        View().Replace(u"housse");
        EXPECT_TRUE(View().rows.empty());
        EXPECT_TRUE(View().suggestions.empty());
        EXPECT_EQ(View().suggestionsHeading, unavailable);
        EXPECT_TRUE(View().errors.empty());
        View().Replace(u"house");
        EXPECT_EQ(View().suggestionsHeading, u"");

        std::filesystem::remove(keys);
        std::filesystem::copy_file(whole, keys);
        View().Replace(u"");
        View().Replace(u"housse");
        EXPECT_EQ(View().suggestions, HousseSuggestions);
    }
}

}  // namespace
}  // namespace lexivane::formtest
