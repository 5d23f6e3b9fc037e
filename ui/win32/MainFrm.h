// TMainForm on Windows, the program's only window, made of the system's own
// controls: the banner (a static control with a bitmap), the toolbar of
// language buttons, the word box (EDIT), the result grid (ResultGrid) and
// the status bar. What the window does lives in the form core; the handlers
// here keep the form's names and only forward to it, and every entry from
// the window procedure runs through the core's RunGuarded, so an escaping
// exception shows an error box and the program goes on.
#pragma once

#include <string>
#include <vector>

#include "Dpi.h"
#include "FormCore.h"
#include "FormView.h"
#include "WindowsApi.h"

namespace lexivane::win32 {
class ResultGrid;
}

class TMainForm final : public lexivane::FormView {
  public:
    // The core's options name the index image; the program passes the one
    // built into it.
    TMainForm(HINSTANCE instance, lexivane::FormCoreOptions options);
    ~TMainForm() override;

    TMainForm(const TMainForm&) = delete;
    TMainForm& operator=(const TMainForm&) = delete;

    // Creates the window (FormCreate runs as it is created); false when the
    // system could not make it.
    bool Create();
    // Shows the window centred in the work area; FormShow runs first.
    void Show(int showCommand);
    // Destroys the window; FormDestroy runs.
    void Destroy();
    HWND Handle() const { return MainForm; }
    // Whether the desktop session ended under the program.
    bool SessionEnded() const { return FSessionEnded; }
    // The message loop's look at a message before it is dispatched: the
    // language keys and Tab between the grid and the word box. True when
    // the message was used.
    bool PreTranslateMessage(MSG& message);
    // Text handed over from outside the window (a word on the command line,
    // the clipboard, another copy of the program, the lookup key): the
    // window comes to the front and the core types the text into the word
    // box (LookupKey.cpp).
    void TypeHandedOverText(const std::u16string& text);

    // Event handlers; each forwards to the form core.
    void FormCreate();
    void FormShow();
    void FormClose();
    void FormDestroy();
    void FormMouseWheel(int WheelDelta, bool& Handled);
    void EditWordChange();
    void ToolButton3Click(const lexivane::Language& language);
    void VListDrawCell(int ACol, int ARow, const RECT& Rect, HDC Canvas);
    // A cell's whole text when it is cut off as drawn, else "".
    std::u16string VListCutOffText(int ACol, int ARow) const;
    // The copy menu of a row, at a point on the screen (RowCopy.cpp).
    void VListContextMenu(int ARow, POINT At);
    void VListMouseWheelDown(bool& Handled);
    void VListMouseWheelUp(bool& Handled);
    void GrdColWidth();
    void TopPanelClick();

    // FormView.
    void SetWordText(const std::u16string& text) override;
    void SetWordCaret(int caret) override;
    void FocusWord(bool selectAll) override;
    void ClearRows() override;
    void AddRows(lexivane::SharedRows rows) override;
    void SetKeyColumnWidth(int width) override;
    void ScrollGrid(lexivane::GridScroll request) override;
    void FocusFirstRow() override;
    void SetEmptyListHint(const std::u16string& hint) override;
    void FocusRow(int row) override;
    void ShowCurrentRowCue(bool shown) override;
    void ShowSuggestions(const std::u16string& heading,
                         const std::vector<lexivane::SearchRow>& suggestions) override;
    void FocusSuggestion(int index) override;
    void ShowBaseForm(const std::u16string& line) override;
    lexivane::HeadwordWidth WidestHeadword(
        const std::vector<lexivane::SearchRow>& rows) const override;
    void SetStatusText(const std::u16string& text) override;
    void ShowLanguageButton(const lexivane::Language& language, bool visible) override;
    void ShowChosenLanguage(const lexivane::Language* language) override;
    std::u16string ReadSetting(const std::u16string& keyPath, const std::u16string& valueName,
                               const std::u16string& fallback) const override;
    void WriteSetting(const std::u16string& keyPath, const std::u16string& valueName,
                      const std::u16string& value) override;
    void OpenAddress(const std::u16string& address) override;
    void ShowError(const std::u16string& message) override;
    void CopyText(const std::u16string& text) override;

  private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool Command(WPARAM wParam, LPARAM lParam);
    LRESULT Notify(NMHDR& header);
    void PaintBackground(HDC canvas);

    // FormWindow.cpp: the components, their layout and the window's size.
    void CreateComponents();
    void CreateFonts();
    void LayOut();
    void CentreInWorkArea();
    void RescaleTo(lexivane::win32::Dpi dpi, const RECT& suggested);
    void SaveFocus();
    void RestoreFocus();
    // LookupKey.cpp: the key that works everywhere, as the registry value
    // Hotkey names it (Hotkey.h); a key another program holds is reported
    // in the status bar.
    void RegisterLookupKey();
    void UnregisterLookupKey();
    // WordBox.cpp: the word box's text and caret as its change reports
    // them, and its own keys and wheel.
    std::u16string WordText() const;
    int WordCaret() const;
    void SubclassWordBox();
    static LRESULT CALLBACK WordBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam,
                                        UINT_PTR id, DWORD_PTR data);
    // GridDrawing.cpp: the grid's handlers.
    void ConnectGrid();
    // Suggestions.cpp: the suggestions' heading and list over the grid.
    void CreateSuggestions();
    void PlaceSuggestions();
    void CreateBaseFormLine();
    // The line's height when it is shown, 0 when it is hidden.
    int BaseFormLineHeight() const;
    void PlaceSuggestionTips();
    static LRESULT CALLBACK SuggestionListProc(HWND list, UINT message, WPARAM wParam,
                                               LPARAM lParam, UINT_PTR id, DWORD_PTR data);

    HINSTANCE Instance;
    lexivane::FormCore Core;
    lexivane::win32::Dpi Scale;

    HWND MainForm = nullptr;
    HWND TopPanel = nullptr;
    HWND ToolBar = nullptr;
    HWND EditWord = nullptr;
    lexivane::win32::ResultGrid* VList = nullptr;
    HWND StatusBar = nullptr;
    HWND SuggestionsHeading = nullptr;
    HWND SuggestionList = nullptr;
    HWND SuggestionTips = nullptr;
    HWND BaseFormLine = nullptr;
    HIMAGELIST ImageList = nullptr;
    HBITMAP Banner = nullptr;
    SIZE BannerSize{};
    HFONT FormFont = nullptr;
    // The form's font in the word box's style, which the headwords are
    // measured in for the key column.
    HFONT FormBoldFont = nullptr;
    HFONT EditWordFont = nullptr;
    HFONT CellFont = nullptr;
    HFONT CellBoldFont = nullptr;
    HACCEL LanguageKeys = nullptr;

    HWND FocusBeforeDeactivation = nullptr;
    // An Alt combination was used as a command and Alt is still down.
    bool AltKeysUsed = false;
    bool LookupKeyRegistered = false;
    bool Closing = false;
    bool FSessionEnded = false;
};
