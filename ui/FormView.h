// What the form core tells a window to show, and the few services it asks
// of one (measuring headwords, the saved settings, the shell, the clipboard,
// the error box). The core holds the form's state and decides; a view only
// shows what it is told and never reports its widgets' state back: its
// events come to the core with their data (FormCore.h). The Qt window and
// the Win32 window each implement it; tests implement it with a fake. Text is
// UTF-16 throughout, as both toolkits hold it. A language button is named by
// its language (Languages.h); the two decorative toolbar buttons are the
// face's own.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Languages.h"
#include "TypingSearch.h"
#include "WordSearch.h"

namespace lexivane {

// The widest headword of some rows: its width in pixels and the place of a
// row that has it (0 when there are no rows).
struct HeadwordWidth {
    int width = 0;
    std::size_t row = 0;
};

// Scroll requests to the grid, as a scroll bar makes them: they move the
// view, not the current row, and give the grid the keyboard focus. The
// bottom stays shown while the rows drawn settle their heights, until the
// view is moved otherwise (LastRowHold.h).
enum class GridScroll { LineUp, LineDown, Top, Bottom };

class FormView {
  public:
    virtual ~FormView() = default;

    // The word box. Setting the text raises the box's change event, so the
    // core's change handler runs again, nested, with the new text before the
    // call returns; setting the caret clamps it to the text and clears any
    // selection.
    virtual void SetWordText(const std::u16string& text) = 0;
    virtual void SetWordCaret(int caret) = 0;
    // Focus to the word box; with selectAll its text is selected, so the
    // next letter typed starts a new word.
    virtual void FocusWord(bool selectAll) = 0;

    // The result grid. Rows are added in one batch, so the grid repaints
    // once; clearing leaves the grid's one blank row (ResultRows.h). The
    // rows are shared, not copied: they stay as they are while the grid
    // holds them.
    virtual void ClearRows() = 0;
    virtual void AddRows(SharedRows rows) = 0;
    // The key column's width; the grid keeps the value column at
    // form::ValueColumnWidth of its client width (FormMetrics.h).
    virtual void SetKeyColumnWidth(int width) = 0;
    virtual void ScrollGrid(GridScroll request) = 0;
    // Focus to the grid with its first row current and in view.
    virtual void FocusFirstRow() = 0;
    // The text on the grid's empty area while no rows are listed; "" for
    // none.
    virtual void SetEmptyListHint(const std::u16string& hint) = 0;
    // Focus to the grid with row `row` current and in view.
    virtual void FocusRow(int row) = 0;
    // The focus cue around the current row's cells (the platform's dotted
    // focus rectangle) shown or hidden; it follows the current row.
    virtual void ShowCurrentRowCue(bool shown) = 0;

    // The suggestions offered on the grid's empty area when the word lists
    // nothing: a heading line, then each headword with its translation, none
    // marked. A heading with no suggestions shows alone (why there are
    // none); an empty heading hides them all.
    virtual void ShowSuggestions(const std::u16string& heading,
                                 const std::vector<SearchRow>& suggestions) = 0;
    // Marks suggestion `index` and gives the suggestions the focus.
    virtual void FocusSuggestion(int index) = 0;

    // The one line above the rows that offers the headword the typed word
    // is an inflection of ("mice → mouse"); "" hides it. A click on it is
    // reported to the core (FormCore::TakeBaseForm).
    virtual void ShowBaseForm(const std::u16string& line) = 0;

    // The widest headword of `rows`, in pixels, measured in the form's font
    // with the word box's style (bold). A change of that font is reported to
    // the core (FormCore::FontsChanged).
    virtual HeadwordWidth WidestHeadword(const std::vector<SearchRow>& rows) const = 0;

    virtual void SetStatusText(const std::u16string& text) = 0;

    // The language buttons: whether a language's button is shown, and which
    // one is down (the others are up; nullptr: none). Neither raises a click.
    virtual void ShowLanguageButton(const Language& language, bool visible) = 0;
    virtual void ShowChosenLanguage(const Language* language) = 0;

    // The saved settings: the registry on Windows, a settings file
    // elsewhere. Reading gives fallback on any failure; a failed write is
    // not reported.
    virtual std::u16string ReadSetting(const std::u16string& keyPath,
                                       const std::u16string& valueName,
                                       const std::u16string& fallback) const = 0;
    virtual void WriteSetting(const std::u16string& keyPath, const std::u16string& valueName,
                              const std::u16string& value) = 0;

    // Opens a web address without waiting and without looking at the result.
    virtual void OpenAddress(const std::u16string& address) = 0;
    // The standard error box, titled with the application title.
    virtual void ShowError(const std::u16string& message) = 0;
    // Puts text on the clipboard.
    virtual void CopyText(const std::u16string& text) = 0;
};

}  // namespace lexivane
