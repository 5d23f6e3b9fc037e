// The language buttons over the sample data: which languages are offered,
// the saved choice pressed at start-up and written at closing, a language
// change repeating the search, the pressed language's file reopened on a
// click, and definitions files that cannot be opened.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "OpenFailure.h"
#include "ProgramFolder.h"
#include "SampleForm.h"
#include "Translator.h"

namespace lexivane::formtest {
namespace {

using Texts = std::vector<std::u16string>;

const std::u16string CannotOpen = u"Cannot open file \"";

std::filesystem::path OpenDefinitions(const SampleForm& form) {
    return form.core->Translator()->DefinitionFile();
}

TEST(FormCoreLanguageTest, OnlyLanguagesWithADefinitionsFileAreOffered) {
    SampleForm form({"German", "French"});
    std::filesystem::create_directories(form.FileOf("Spanish"));  // a folder
    form.Start();
    for (const Language& language : Languages) {
        const std::string name = language.name;
        EXPECT_EQ(form.view->IsShown(language), name == "German" || name == "French") << name;
    }
}

TEST(FormCoreLanguageTest, SavedLanguageIsPressedAtStartUp) {
    const std::vector<std::string> all = AllLanguages();
    const struct {
        const char* name;
        std::vector<std::string> present;
        const char16_t* saved;  // nullptr: nothing saved
        std::string down;
    } cases[] = {
        {"first run", all, nullptr, ""},
        {"saved French", all, u"French", "French"},
        {"saved Spanish, only German and French present", {"German", "French"}, u"Spanish", ""},
        {"saved german in lower case", all, u"german", ""},
        {"saved nothing", all, u"", ""},
        {"a list, not a name", all, u"German, French", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SampleForm form(c.present);
        if (c.saved) SaveLanguage(form.settings, c.saved);
        form.Start();
        FakeView& view = *form.view;
        EXPECT_TRUE(view.errors.empty());
        EXPECT_EQ(view.down, c.down);
        EXPECT_EQ(OpenDefinitions(form),
                  c.down.empty() ? std::filesystem::path() : form.FileOf(c.down));
        EXPECT_EQ(view.focus, FakeView::Focus::Word);
        // Searching does something only with a language chosen.
        view.Type(u"house");
        EXPECT_EQ(view.status.empty(), c.down.empty());
    }
}

TEST(FormCoreLanguageTest, ClosingSavesThePressedLanguageForTheNextRun) {
    for (const std::string pressed : {"", "German", "Portuguese"}) {
        SCOPED_TRACE(pressed);
        // Dutch was saved but its file is gone: nothing is down at first.
        SampleForm form({"German", "French", "Italian", "Spanish", "Portuguese", "English"});
        form.StartWith(u"Dutch");
        EXPECT_EQ(form.view->down, "");
        if (!pressed.empty()) form.view->Click(LanguageNamed(pressed));
        form.Close();
        EXPECT_EQ(SavedLanguage(form.settings), std::u16string(pressed.begin(), pressed.end()));
        form.Start();
        EXPECT_EQ(form.view->down, pressed);
    }
}

TEST(FormCoreLanguageTest, DestroyingTheWindowFreesTheEngine) {
    SampleForm form;
    form.Start();
    ASSERT_NE(form.core->Translator(), nullptr);
    form.core->FormDestroy();
    EXPECT_EQ(form.core->Translator(), nullptr);
}

TEST(FormCoreLanguageTest, DefinitionsFilesAreBesideTheProgramByDefault) {
    Settings settings;
    FakeView view(settings);
    FormCore core(view, FormCoreOptions{});
    core.FormCreate();
    EXPECT_EQ(core.DataPath(), ProgramFolder() / "Files" / "");
    EXPECT_NE(core.Translator(), nullptr);
}

TEST(FormCoreLanguageTest, SwitchingLanguageRefillsTheGrid) {
    SampleForm form;
    form.StartWith(u"German");
    FakeView& view = *form.view;
    view.Type(u"go");
    ASSERT_FALSE(view.rows.empty());
    EXPECT_EQ(RowTexts(view)[0], u"go=gehen, fahren");
    view.Click(LanguageNamed("French"));
    EXPECT_EQ(view.word, u"go");
    EXPECT_EQ(RowTexts(view), (Texts{u"go=aller", u"go on=continuer; se passer",
                                     u"go ahead=feu vert, autorisation"}));
    EXPECT_EQ(view.status, u" Entries: 3");
}

#ifndef _WIN32
// An open file survives its removal on POSIX; a reopened one does not. (On
// Windows an open file cannot be removed.)
TEST(FormCoreLanguageTest, PressingThePressedButtonReopensTheFileAndSearchesAgain) {
    SampleForm form;
    form.StartWith(u"German");
    FakeView& view = *form.view;
    view.Type(u"house");
    EXPECT_EQ(view.rows.size(), 5u);
    ASSERT_TRUE(std::filesystem::remove(form.FileOf("German")));
    view.Click(LanguageNamed("German"));
    EXPECT_EQ(view.down, "German");
    EXPECT_EQ(OpenDefinitions(form), form.FileOf("German"));
    EXPECT_TRUE(view.rows.empty());
    EXPECT_EQ(view.status, u"");
}
#endif

// The click's handler fails while opening: the error is shown, the rows of
// the language before stay, and searching with no file open lists nothing
// and fails nowhere.
TEST(FormCoreLanguageTest, UnopenableFileOnAClickKeepsTheRows) {
    SampleForm form;
    form.StartWith(u"French");
    FakeView& view = *form.view;
    view.Type(u"go");
    const Texts french = RowTexts(view);
    ASSERT_EQ(french.size(), 3u);
    {
        // Closing French frees a descriptor.
        testdata::UnopenableFile unopenable(form.FileOf("German"), true);
        view.Click(LanguageNamed("German"));
    }
    ASSERT_EQ(view.errors.size(), 1u);
    EXPECT_EQ(view.errors[0].substr(0, CannotOpen.size()), CannotOpen);
    EXPECT_EQ(OpenDefinitions(form), form.FileOf("German"));
    EXPECT_EQ(RowTexts(view), french);
    view.Type(u"o");
    EXPECT_TRUE(view.rows.empty());
    EXPECT_EQ(view.errors.size(), 1u);
}

// At start-up the show handler stops at the failed open: the error is
// shown, the saved language stays pressed, and the focus is left where the
// toolkit put it.
TEST(FormCoreLanguageTest, UnopenableSavedLanguageAtStartUpIsReported) {
    SampleForm form;
    SaveLanguage(form.settings, u"German");
    form.Create();
    {
        testdata::UnopenableFile unopenable(form.FileOf("German"));
        form.core->RunGuarded([&] { form.core->FormShow(); });
    }
    FakeView& view = *form.view;
    ASSERT_EQ(view.errors.size(), 1u);
    EXPECT_EQ(view.errors[0].substr(0, CannotOpen.size()), CannotOpen);
    EXPECT_EQ(view.down, "German");
    EXPECT_EQ(view.focus, FakeView::Focus::None);
    view.Type(u"house");
    EXPECT_TRUE(view.rows.empty());
    EXPECT_EQ(view.errors.size(), 1u);
}

// Events that reach the core once the engine is gone (freed with the
// window, or never made because its creation failed and was reported) find
// nothing to open or search, and do not fail.
TEST(FormCoreLanguageTest, ClicksAndKeysWithoutAnEngineDoNothing) {
    SampleForm form;
    form.StartWith(u"German");
    FakeView& view = *form.view;
    view.Type(u"house");
    ASSERT_FALSE(view.rows.empty());
    form.core->FormDestroy();
    const auto rowsBefore = view.rows;
    view.Click(LanguageNamed("French"));
    view.Type(u"s");
    EXPECT_EQ(view.rows, rowsBefore);
    EXPECT_EQ(view.status, u"");
    EXPECT_TRUE(view.errors.empty());
}

}  // namespace
}  // namespace lexivane::formtest
