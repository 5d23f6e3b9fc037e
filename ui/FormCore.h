// What the main window does, whatever toolkit draws it: it owns the lookup
// engine, decides which languages are offered, opens the chosen language's
// definitions file, runs the search as the word changes, fits the grid's
// columns, routes the wheel, remembers the language between runs and opens
// the home page. It works only through a FormView, so the Qt window and the
// Win32 window share every rule, and tests drive it with a fake view.
//
// Each face's TMainForm keeps the handler names and forwards to the method
// of the same name here. Handlers that call one another let exceptions
// through; a face's entry points run them through RunGuarded.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "FormView.h"
#include "LanguageSetting.h"
#include "TypingSearch.h"

namespace lexivane {

class TTranslator;

// Where the core finds its data. The defaults are the program's own: the
// Files folder beside the executable and the index image built into the
// program. Tests point them at fixtures.
struct FormCoreOptions {
    // Folder of the definitions files; empty for <program folder>/Files/.
    std::filesystem::path DataPath;
    // The index image; empty for the built-in one. The engine copies it.
    std::span<const uint8_t> IndexImage;
};

class FormCore {
  public:
    FormCore(FormView& view, FormCoreOptions options);
    ~FormCore();

    FormCore(const FormCore&) = delete;
    FormCore& operator=(const FormCore&) = delete;

    // The window's life: created (languages offered), shown (saved language
    // pressed, its file opened, focus to the word box), closed (language
    // saved), destroyed (engine freed).
    void FormCreate();
    void FormShow();
    void FormClose();
    void FormDestroy();

    // The shared click handler of the language buttons.
    void ToolButton3Click();
    // The word box's change handler: the search as you type.
    void EditWordChange();
    // Fits the grid's columns to the headwords held.
    void GrdColWidth();
    // The banner's click.
    void TopPanelClick();

    // The wheel: the window's handler, offered a notch the focused control
    // left, and the grid's handlers, asked before the grid's own step.
    // Handled is set to stop what would follow.
    void FormMouseWheel(int WheelDelta, bool& Handled);
    void VListMouseWheelDown(bool& Handled);
    void VListMouseWheelUp(bool& Handled);

    // Everyday keys. Alt+1 … Alt+7 press the language of that place in the
    // visit order (a hidden one does nothing); Down or Page Down in the word
    // box go to the first row; Escape in the grid goes back to the word
    // with its text selected; Ctrl+C copies a row's text.
    void LanguageKey(std::size_t place);
    void WordBoxDown();
    void GridEscape();
    void CopyRow(const std::u16string& headword, const std::u16string& translation);

    // Text handed over from outside the window (a word on the command line,
    // the selection, the clipboard, another copy of the program): cut to
    // MaxHandedOverLength and put into the word box, whose change event
    // then cleans and searches it exactly as typing would. The focus goes to
    // the word box with the word selected, so that a letter typed next
    // starts a new word. Empty text leaves the word as it is.
    void TypeHandedOverText(const std::u16string& text);
    // The key that works everywhere could not be had: reported once in the
    // status bar (the next search clears it), never in an error box.
    enum class LookupKeyProblem { TakenByAnotherProgram, NamesNoKey };
    void LookupKeyUnavailable(const std::u16string& keyText, LookupKeyProblem problem);

    // Why nothing can be listed (no definitions files, no language chosen),
    // or "" when a search can list rows.
    std::u16string EmptyListHint() const;

    // Runs a handler so that no exception leaves it: the exception's text
    // goes to the view's error box and the program goes on.
    template <typename Fn>
    void RunGuarded(Fn&& body) noexcept;

    const std::filesystem::path& DataPath() const { return dataPath; }
    // The engine; null before FormCreate and after FormDestroy.
    TTranslator* Translator() const { return translator.get(); }

  private:
    std::filesystem::path DefinitionsPath(const Language& language) const;
    void ListHeadwordsBeginningWith(const std::u16string& word);
    void ReportCurrentException() noexcept;

    FormView& view;
    FormCoreOptions options;
    std::filesystem::path dataPath;
    std::unique_ptr<TTranslator> translator;
    // The last search's rows, which the next keystroke may narrow.
    TypingSearch typing;
};

// The text shown for an exception caught in flight.
std::u16string DescribeCurrentException();

template <typename Fn>
void FormCore::RunGuarded(Fn&& body) noexcept {
    try {
        std::forward<Fn>(body)();
    } catch (...) {
        ReportCurrentException();
    }
}

}  // namespace lexivane
