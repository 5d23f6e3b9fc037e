// What the form core asks of a window: the few things a face must be able
// to do with its controls. The Qt window and the Win32 window each
// implement it; tests implement it with a fake. Text is UTF-16 throughout,
// as both toolkits hold it. A language button is named by its language
// (Languages.h); the two decorative toolbar buttons are the face's own.
#pragma once

#include <string>
#include <vector>

#include "Languages.h"
#include "WordSearch.h"

namespace lexivane {

// Scroll requests to the grid, as a scroll bar makes them: they move the
// view, not the current row, and give the grid the keyboard focus.
enum class GridScroll { LineUp, LineDown, Top, Bottom };

class FormView {
  public:
    virtual ~FormView() = default;

    // The word box. The caret is the selection start when text is selected,
    // counted in UTF-16 units. Setting the text raises the box's change
    // event, so the core's change handler runs again, nested, before the
    // call returns; setting the caret clamps it to the text and clears any
    // selection.
    virtual std::u16string WordText() const = 0;
    virtual int WordCaret() const = 0;
    virtual void SetWordText(const std::u16string& text) = 0;
    virtual void SetWordCaret(int caret) = 0;
    // Focus to the word box; with selectAll its text is selected, so the
    // next letter typed starts a new word.
    virtual void FocusWord(bool selectAll) = 0;

    // The result grid. Rows are added in one batch, so the grid repaints
    // once; clearing leaves the grid's one blank row.
    virtual void ClearRows() = 0;
    virtual void AddRows(const std::vector<SearchRow>& rows) = 0;
    virtual int RowCount() const = 0;
    // The widest headword of the rows held, in pixels, measured in the
    // form's font with the word box's style (bold).
    virtual int WidestHeadwordWidth() const = 0;
    virtual int GridClientWidth() const = 0;
    virtual void SetColumnWidths(int keyWidth, int valueWidth) = 0;
    virtual void ScrollGrid(GridScroll request) = 0;
    // Focus to the grid with its first row current and in view.
    virtual void FocusFirstRow() = 0;

    virtual void SetStatusText(const std::u16string& text) = 0;

    // The language buttons. Pressing one here does not raise its click.
    virtual void ShowLanguageButton(const Language& language, bool visible) = 0;
    virtual bool IsLanguageButtonShown(const Language& language) const = 0;
    virtual void PressLanguageButton(const Language& language) = 0;
    virtual bool IsLanguageButtonDown(const Language& language) const = 0;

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
