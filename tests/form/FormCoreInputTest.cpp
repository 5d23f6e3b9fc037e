// The form core's answers to the wheel, the everyday keys and the banner,
// the hint on the empty list, and the guarded run that turns an escaping
// exception into the view's error box.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "FormTexts.h"
#include "HomePageAddress.h"
#include "SampleForm.h"

namespace lexivane::formtest {
namespace {

using Scrolls = std::vector<GridScroll>;

// With the word box focused, a notch shows the first or the last row and
// hands the grid the focus (the scroll requests take it); the window's
// handler always stops the wheel there.
TEST(FormCoreInputTest, WindowWheelShowsAnEndOfTheList) {
    const struct {
        int delta;
        Scrolls scrolls;
    } cases[] = {
        {120, {GridScroll::Top, GridScroll::LineUp}},
        {-120, {GridScroll::Bottom, GridScroll::LineDown}},
        {-360, {GridScroll::Bottom, GridScroll::LineDown}},
        {0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delta);
        Settings settings;
        FakeView view(settings);
        FormCore core(view, {});
        bool handled = false;
        core.FormMouseWheel(c.delta, handled);
        EXPECT_EQ(view.scrolls, c.scrolls);
        EXPECT_TRUE(handled);
    }
}

// With the grid focused, its handlers show the far end and stop the grid's
// own step, which would scroll the current row back into view: so a second
// notch towards the user keeps the view at the last row while the rows
// settle their heights, and a notch away shows the first row.
TEST(FormCoreInputTest, EveryNotchShowsAnEndOfTheList) {
    SampleForm form;
    form.StartWith(u"German");
    FakeView& view = *form.view;
    view.Type(u"hous");
    bool handled = false;
    form.core->FormMouseWheel(-120, handled);  // from the word box
    ASSERT_EQ(view.focus, FakeView::Focus::Grid);
    EXPECT_TRUE(view.lastRow.Held());
    for (const int notch : {1, 2}) {
        SCOPED_TRACE(notch);
        handled = false;
        form.core->VListMouseWheelDown(handled);
        EXPECT_TRUE(handled);
        EXPECT_TRUE(view.lastRow.Held());
    }
    form.core->VListMouseWheelUp(handled);
    EXPECT_TRUE(handled);
    EXPECT_FALSE(view.lastRow.Held());
    EXPECT_EQ(view.scrolls, (Scrolls{GridScroll::Bottom, GridScroll::LineDown, GridScroll::Bottom,
                                     GridScroll::Bottom, GridScroll::Top}));
}

// The dotted cue around the current row shows only to a keyboard user: while
// the grid has the focus and the last move there was by a key.
TEST(FormCoreInputTest, CurrentRowCueShowsWhileTheKeysMoveInTheGrid) {
    using Focus = FakeView::Focus;
    struct Step {
        const char* what;
        std::function<void(SampleForm&)> act;
        bool cue;
    };
    const auto core = [](void (FormCore::*handler)()) {
        return [handler](SampleForm& form) { (form.core.get()->*handler)(); };
    };
    const auto wheel = [](SampleForm& form) {
        bool handled = false;
        form.core->VListMouseWheelDown(handled);
    };
    const std::vector<Step> steps = {
        {"Down from the word box", core(&FormCore::WordBoxDown), true},
        {"a key moves the row", core(&FormCore::VListKeyMove), true},
        {"Escape back to the word", core(&FormCore::GridEscape), false},
        {"Tab into the grid", [](SampleForm& form) { form.view->MoveFocus(Focus::Grid, true); },
         true},
        {"the window loses the focus", [](SampleForm& form) { form.view->MoveFocus(Focus::None); },
         false},
        {"and gets it back", [](SampleForm& form) { form.view->MoveFocus(Focus::Grid); }, true},
        {"a click on a row", [](SampleForm& form) { form.view->ClickGrid(); }, false},
        {"a key after the click", core(&FormCore::VListKeyMove), true},
        {"the wheel", wheel, false},
        {"Tab to the word box", [](SampleForm& form) { form.view->MoveFocus(Focus::Word, true); },
         false},
        {"the wheel over the word box",
         [](SampleForm& form) {
             bool handled = false;
             form.core->FormMouseWheel(-120, handled);
         },
         false},
    };
    SampleForm form;
    form.StartWith(u"German");
    form.view->Type(u"hous");
    for (const Step& step : steps) {
        step.act(form);
        EXPECT_EQ(form.view->rowCue, step.cue) << step.what;
        EXPECT_EQ(form.core->CurrentRowCueShown(), step.cue) << step.what;
    }
}

TEST(FormCoreInputTest, LanguageKeyPressesTheLanguageInVisitOrder) {
    const std::vector<std::string> all = AllLanguages();
    const std::vector<std::string> two{"German", "French"};
    const struct {
        const char* name;
        std::vector<std::string> present;
        std::size_t place;
        std::string pressed;
    } cases[] = {
        {"first: German", all, 0, "German"},
        {"second: French", all, 1, "French"},
        {"sixth: Portuguese", all, 5, "Portuguese"},
        {"seventh: English", all, 6, "English"},
        {"eighth: nothing", all, 7, ""},
        {"hidden Dutch", two, 2, ""},
        {"shown French", two, 1, "French"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SampleForm form(c.present);
        form.Start();
        FakeView& view = *form.view;
        view.Type(u"hous");
        form.core->LanguageKey(c.place);
        EXPECT_EQ(view.down, c.pressed);
        // Pressing the language runs the search in it.
        EXPECT_EQ(view.rows.empty(), c.pressed.empty());
        EXPECT_EQ(view.word, u"hous");
    }
}

TEST(FormCoreInputTest, KeysMoveBetweenTheWordAndTheList) {
    SampleForm form;
    form.StartWith(u"German");
    FakeView& view = *form.view;
    view.Type(u"hous");
    ASSERT_EQ(view.rows.size(), 6u);
    form.core->WordBoxDown();
    EXPECT_EQ(view.focus, FakeView::Focus::Grid);
    EXPECT_EQ(view.currentRow, 0);
    form.core->GridEscape();
    EXPECT_EQ(view.focus, FakeView::Focus::Word);
    EXPECT_TRUE(view.wordSelected);
    // The word stays selected, so typing starts a new one.
    view.Type(u"go");
    EXPECT_EQ(view.word, u"go");
    EXPECT_EQ(view.rows.size(), 3u);
}

// Ctrl+C copies the row, headword and translation joined by a tab; the
// copy menu offers the headword, the translation and the row, with the texts
// of the moment it was made. Off the listed rows there is nothing to copy.
TEST(FormCoreInputTest, RowsAreCopiedWholeOrInParts) {
    SampleForm form;
    form.StartWith(u"German");
    FakeView& view = *form.view;
    FormCore& core = *form.core;
    EXPECT_TRUE(core.CopyMenu(0).empty());  // the blank row of the empty list
    view.Type(u"house");
    ASSERT_EQ(RowTexts(view).back(), u"housekeeper=Haushälterin, Wirtschafterin");
    core.CopyRow(4);
    core.CopyRow(5);
    core.CopyRow(-1);
    EXPECT_EQ(view.copied,
              std::vector<std::u16string>{u"housekeeper\tHaushälterin, Wirtschafterin"});
    const std::vector<CopyChoice> menu = core.CopyMenu(4);
    EXPECT_TRUE(core.CopyMenu(5).empty());
    view.Type(u"s");  // the list changes before a choice
    view.copied.clear();
    for (const CopyChoice& choice : menu) core.Copy(choice);
    EXPECT_EQ(view.copied,
              (std::vector<std::u16string>{u"housekeeper", u"Haushälterin, Wirtschafterin",
                                           u"housekeeper\tHaushälterin, Wirtschafterin"}));
    std::vector<std::u16string> labels;
    for (const CopyChoice& choice : menu) labels.push_back(choice.label);
    EXPECT_EQ(labels,
              (std::vector<std::u16string>{u"Copy &headword", u"Copy &translation", u"Copy &row"}));
}

TEST(FormCoreInputTest, SuggestionLineShowsHeadwordAndTranslationOnOneLine) {
    EXPECT_EQ(SuggestionLine({u"T-shirt", u"T-Shirt n"}), u"T-shirt \u2014 T-Shirt n");
    EXPECT_EQ(SuggestionLine({u"go", u"gehen\nfahren\r\nreisen"}),
              u"go \u2014 gehen fahren  reisen");
}

TEST(FormCoreInputTest, LanguageHintsNameTheKeyThatPressesThem) {
    EXPECT_EQ(LanguageHint(LanguageNamed("German")), u"German (Alt+1)");
    EXPECT_EQ(LanguageHint(LanguageNamed("English")), u"English (Alt+7)");
}

TEST(FormCoreInputTest, EmptyListHintSaysWhyNothingIsListed) {
    const std::u16string choose = u"Choose a target language with the flags above";
    const struct {
        const char* name;
        std::vector<std::string> present;
        std::u16string saved;
        std::u16string hint;  // "<none>": no definitions files in the data folder
    } cases[] = {
        {"first start", AllLanguages(), u"", choose},
        {"saved language gone", {"French"}, u"German", choose},
        {"language chosen", AllLanguages(), u"German", u""},
        {"no definitions files", {}, u"", u"<none>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SampleForm form(c.present);
        form.StartWith(c.saved);
        const std::u16string hint =
            c.hint == u"<none>" ? u"No definitions files (German.dat and so on) were found in " +
                                      form.DataPath().u16string()
                                : c.hint;
        EXPECT_EQ(form.core->EmptyListHint(), hint);
        EXPECT_EQ(form.view->hint, hint);
    }
}

TEST(FormCoreInputTest, BannerOpensTheHomePage) {
    SampleForm form;
    form.Start();
    form.core->TopPanelClick();
    EXPECT_EQ(form.view->opened, std::vector<std::u16string>{HomePageAddress()});
    EXPECT_EQ(HomePageAddress().substr(0, 4), u"http");
}

// Whatever a handler throws ends in the error box and the caller goes on;
// a message that is not valid UTF-8 shows replacement characters, and an
// error box that fails itself is swallowed.
TEST(FormCoreInputTest, GuardedRunShowsTheErrorAndGoesOn) {
    SampleForm form;
    form.Start();
    FakeView& view = *form.view;
    FormCore& core = *form.core;
    core.RunGuarded([] { throw std::runtime_error("Integer overflow"); });
    core.RunGuarded([] { throw 42; });
    core.RunGuarded([] { throw std::runtime_error("Cannot open file \"/tmp/\xff.dat\""); });
    core.RunGuarded([] {
        throw std::runtime_error(
            "W\xc3\xb6rter \xe2\x86\x92 \xf0\x9f\x98\x80 \xf8\x90\x80\x80 \xe2\x86");
    });
    core.RunGuarded([] {});
    view.failToOpen = true;
    core.RunGuarded([&] { core.TopPanelClick(); });
    EXPECT_EQ(view.errors,
              (std::vector<std::u16string>{
                  u"Integer overflow", u"Unknown error", u"Cannot open file \"/tmp/\uFFFD.dat\"",
                  u"W\u00f6rter \u2192 \U0001F600 \uFFFD\uFFFD\uFFFD\uFFFD \uFFFD\uFFFD",
                  u"no browser"}));
    view.failToShowErrors = true;
    core.RunGuarded([] { throw std::runtime_error("unreported"); });
    EXPECT_EQ(view.errors.size(), 5u);
    // The window still works.
    view.failToShowErrors = false;
    view.Click(LanguageNamed("German"));
    view.Type(u"house");
    EXPECT_EQ(view.rows.size(), 5u);
}

}  // namespace
}  // namespace lexivane::formtest
