// What the main window does, whatever toolkit draws it. The core holds the
// form's state (the languages offered and the one chosen, the typed word,
// the listed rows, the key column's width, the empty list's hint) and the
// lookup engine, and makes every decision; it tells a FormView what to show.
// The window's events come in with their data: the word box's new text, the
// language clicked, the row asked for. So the Qt window and the Win32 window
// share every rule, and tests drive the core with a fake view.
//
// Each face's TMainForm keeps the handler names and forwards to the method
// of the same name here. Handlers that call one another let exceptions
// through; a face's entry points run them through RunGuarded.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "FormView.h"
#include "LanguageSetting.h"
#include "Suggestions.h"
#include "TypingSearch.h"

namespace lexivane {

class TTranslator;

// Where the core finds its data; the program passes its own (the Files
// folder beside the executable, the index image built into it), tests
// point them at fixtures.
struct FormCoreOptions {
    // Folder of the definitions files; empty for <program folder>/Files/.
    std::filesystem::path DataPath;
    // The index image the engine reads.
    std::span<const uint8_t> IndexImage;
    // True when the image outlives the core (one linked into the program),
    // so the engine reads it where it lies; otherwise it takes a copy.
    bool IndexImageOutlivesCore = false;
};

// One item of a row's copy menu: its label (with its access key after "&")
// and the text it copies, taken when the menu is made, as the list may
// change before a choice.
struct CopyChoice {
    std::u16string label;
    std::u16string text;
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

    // The shared click handler of the language buttons: `language` was
    // clicked (it stays chosen when it already was).
    void ToolButton3Click(const Language& language);
    // The word box's change handler, given the box's new text and caret
    // (the selection start when text is selected): the search as you type.
    void EditWordChange(const std::u16string& text, int caret);
    // Fits the key column to the headwords listed.
    void GrdColWidth();
    // The window's fonts changed size (moved to a display of another DPI):
    // the key column is fitted again when the last search fitted it, so an
    // emptied word box keeps the column as it was.
    void FontsChanged();
    // The banner's click.
    void TopPanelClick();

    // The wheel: the window's handler, offered a notch the focused control
    // left, and the grid's handlers, asked before the grid's own step.
    // Handled is set to stop what would follow. A notch shows the last row
    // (towards the user) or the first, whichever control has the focus.
    void FormMouseWheel(int WheelDelta, bool& Handled);
    void VListMouseWheelDown(bool& Handled);
    void VListMouseWheelUp(bool& Handled);

    // The grid's keyboard focus and how the user moves in it, for the cue
    // that marks the current row: shown while the grid has the focus and
    // the user last moved there with the keys, as the platform shows focus
    // only to a keyboard user. The grid got the focus (byKey: the user
    // brought it with a key, Tab) or lost it; a key moved its current cell;
    // the mouse was pressed on it.
    void VListEnter(bool byKey);
    void VListExit();
    void VListKeyMove();
    void VListClick();

    // Everyday keys. Alt+1 … Alt+7 press the language of that place in the
    // visit order (one not offered does nothing); Down or Page Down in the
    // word box go to the first row; Escape in the grid goes back to the
    // word with its text selected; Ctrl+C copies a listed row.
    void LanguageKey(std::size_t place);
    // Down goes to the suggestions instead when some are offered.
    void WordBoxDown();
    void GridEscape();
    void CopyRow(int row);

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
    // No other copy of the program can hand text over (the reason names the
    // place it would go through): reported once, as above.
    void HandOverUnavailable(const std::u16string& reason);
    // The suggestions offered when a typed word of MinSuggestedLength
    // letters or more lists nothing: Up and Down move the mark among them,
    // Escape goes back to the word box, Enter takes the marked one, a click
    // the one clicked. Taking one puts its letters up to its first
    // character that is not a letter into the word box, so the search runs
    // as if they were typed, and makes its row current when the search
    // lists it.
    void SuggestionUp();
    void SuggestionDown();
    void SuggestionEscape();
    void SuggestionEnter();
    void TakeSuggestion(int index);
    // The headword offered above the rows when a typed word of
    // MinSuggestedLength letters or more lists rows but is no listed
    // headword itself, and one of its base forms is another headword with
    // a translation ("mice" lists "micelle"; "mouse" is offered). The rows
    // and the status stay as the search left them. Taking it (Ctrl+Down in
    // the word box, or a click) works as taking a suggestion does.
    void TakeBaseForm(bool byKey);

    // The copy menu of a listed row: its headword, its translation, the
    // whole row; empty off the listed rows (the blank row is none).
    std::vector<CopyChoice> CopyMenu(int row) const;
    // A choice of that menu: its text to the clipboard.
    void Copy(const CopyChoice& choice);

    // Runs a handler so that no exception leaves it: the exception's text
    // goes to the view's error box and the program goes on.
    template <typename Fn>
    void RunGuarded(Fn&& body) noexcept;

    // The state, for the faces' own drawing and for tests.
    bool IsOffered(const Language& language) const;
    const Language* ChosenLanguage() const { return Chosen; }
    const std::u16string& Word() const { return FWord; }
    const std::vector<SearchRow>& Rows() const;
    int KeyColumnWidth() const { return FKeyColumnWidth; }
    // Why nothing is listed (no definitions files, no language chosen, a
    // word of MinSuggestedLength letters or more that lists nothing and is
    // offered no suggestion), or "" when there is nothing to say.
    const std::u16string& EmptyListHint() const { return FEmptyListHint; }
    // The suggestions offered (headword and translation), and the marked
    // one (-1: none).
    const std::vector<SearchRow>& Suggestions() const { return FSuggestions; }
    // The headword (with its translation) offered above the rows; none when
    // no line is shown.
    const std::optional<SearchRow>& BaseForm() const { return FBaseForm; }
    int MarkedSuggestion() const { return FMarkedSuggestion; }
    // Whether the current row's focus cue is shown.
    bool CurrentRowCueShown() const { return CueShown; }
    const std::filesystem::path& DataPath() const { return FDataPath; }
    // The engine; null before FormCreate and after FormDestroy.
    TTranslator* Translator() const { return FTranslator.get(); }

  private:
    std::filesystem::path DefinitionsPath(const Language& language) const;
    void Choose(const Language* language);
    void OpenChosenLanguage();
    void Search();
    void ListHeadwordsBeginningWith(const std::u16string& word);
    void ReportDamagedEntries();
    void FitKeyColumn(bool afterSearch);
    void UpdateEmptyListHint();
    void OfferSuggestions(const std::u16string& typed);
    void OfferBaseForm(const std::u16string& typed);
    void TakeHeadword(const SearchRow& offered, bool byKey);
    void MarkSuggestion(int index);
    void Take(int index, bool byKey);
    // The user's last way of moving in the grid; the cue follows.
    void MovedInGrid(bool byKey);
    void UpdateCurrentRowCue();
    void ReportCurrentException() noexcept;

    FormView& View;
    FormCoreOptions Options;
    std::filesystem::path FDataPath;
    std::unique_ptr<TTranslator> FTranslator;

    std::array<bool, Languages.size()> Offered{};
    const Language* Chosen = nullptr;
    // The word box's text and caret as its last change reported them.
    std::u16string FWord;
    int Caret = 0;
    // The last search's rows, which the next keystroke may narrow; listed
    // until the grid is cleared.
    TypingSearch Typing;
    bool RowsListed = false;
    int FKeyColumnWidth;
    bool KeyColumnFitsRows = false;
    // The widest headword the key column was last fitted to. Typing on lists
    // fewer of the same rows; while that headword stays among them, it is
    // still the widest, and no headword needs measuring.
    struct {
        std::u16string headword;
        int width = 0;
        bool known = false;
    } FittedTo;
    std::u16string FEmptyListHint;
    // Whether the damaged entries of the open file were reported.
    bool DamageReported = false;
    // The word the last search listed nothing for and offered nothing in
    // its place; "" otherwise.
    std::u16string UnlistedWord;
    Suggester SuggestionSource;
    std::vector<SearchRow> FSuggestions;
    std::u16string FSuggestionsHeading;
    int FMarkedSuggestion = -1;
    std::optional<SearchRow> FBaseForm;
    bool GridFocused = false;
    bool MovedByKeys = false;
    bool CueShown = false;
};

// The fewest typed letters that are offered suggestions: fewer begin too
// many words for a near one to mean anything.
inline constexpr std::size_t MinSuggestedLength = 3;

// The key column's width for `rows` listed rows whose widest headword is
// `widest` pixels. The row counter and the widest width are 16-bit unsigned
// values: past them it throws RangeError.
int FittedKeyColumnWidth(std::size_t rows, int widest);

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
