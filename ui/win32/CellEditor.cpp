// ResultGrid's in-place editor: an EDIT over the current cell. What is
// typed goes only into the shown row; the owner's next rows replace it.
#include <vector>

#include "ControlIds.h"
#include "ResultGrid.h"
#include "WideText.h"
#include "WindowsApi.h"

namespace lexivane::win32 {

// Lays an EDIT child over the current cell and writes its text back when editing ends.
// StartEditing creates the control and subclasses it with EditorProc, which turns Enter, Escape
// and a loss of focus into calls of EndEditing. Editor is set only while one is open; EditRow and
// EditColumn remember the cell it was opened on, so the text goes there even if the current cell
// has changed.
void ResultGrid::SetEditorFonts(HFONT key, HFONT value) {
    EditorFonts[0] = key;
    EditorFonts[1] = value;
}

void ResultGrid::StartEditing(const std::wstring* typed) {
    if (Editor || Current < 0 || Current >= ShownRows()) return;
    ScrollIntoView(Current);
    const RECT cell = CellRect(CurrentColumn, Current);
    const std::u16string& text = Cell(CurrentColumn, Current);
    // With typed given, the editor opens on that text in place of the cell's own.
    HWND opened = CreateWindowExW(
        0, L"EDIT", typed ? typed->c_str() : Wide(text), WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL,
        cell.left, cell.top, cell.right - cell.left, cell.bottom - cell.top, Window,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(CellEditorId)),
        reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(Window, GWLP_HINSTANCE)), nullptr);
    if (!opened) return;
    Editor = opened;
    ++Editing;
    EditRow = Current;
    EditColumn = CurrentColumn;
    if (HFONT font = EditorFonts[CurrentColumn]) {
        SendMessageW(Editor, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    SetWindowSubclass(Editor, EditorProc, 0, reinterpret_cast<DWORD_PTR>(this));
    // An equal start and end select nothing and put the caret after the last character, so typing
    // goes on from there.
    const int end = GetWindowTextLengthW(Editor);
    SendMessageW(Editor, EM_SETSEL, end, end);
    SetFocus(Editor);
}

void ResultGrid::EndEditing(bool keep) {
    if (!Editor) return;
    // Forgotten first: destroying it takes its focus, which ends editing
    // again.
    HWND closing = Editor;
    Editor = nullptr;
    // If fewer rows are shown now than at the opening, text for a row that is gone is dropped.
    if (keep && EditRow < ShownRows()) {
        const int length = GetWindowTextLengthW(closing);
        // The extra element is for the closing NUL: "cat" takes 4, of which 3 are stored.
        std::vector<wchar_t> text(static_cast<std::size_t>(length) + 1);
        const int copied = GetWindowTextW(closing, text.data(), length + 1);
        Rows.SetCell(EditColumn, EditRow, FromWide(text.data(), static_cast<std::size_t>(copied)));
    }
    // Asked before the window is destroyed; focus that has already moved elsewhere is not pulled
    // back to the grid.
    const bool hadFocus = GetFocus() == closing;
    DestroyWindow(closing);
    if (hadFocus) SetFocus(Window);
    InvalidateRect(Window, nullptr, FALSE);
}

LRESULT CALLBACK ResultGrid::EditorProc(HWND editor, UINT message, WPARAM wParam, LPARAM lParam,
                                        UINT_PTR, DWORD_PTR data) {
    auto* grid = reinterpret_cast<ResultGrid*>(data);
    switch (message) {
        // Keeps a dialog-style message loop from taking Enter and Escape before the editor gets
        // them.
        case WM_GETDLGCODE:
            return DLGC_WANTALLKEYS | DefSubclassProc(editor, message, wParam, lParam);
        case WM_KEYDOWN:
            if (wParam == VK_RETURN || wParam == VK_ESCAPE) {
                grid->EndEditing(wParam == VK_RETURN);
                // The editor is destroyed by now, so the key must not be passed on to it.
                return 0;
            }
            break;
        case WM_CHAR:
            // Enter and Escape were taken as keys; the edit would beep at them.
            if (wParam == '\r' || wParam == 0x1B) return 0;
            break;
        case WM_KILLFOCUS:
            if (grid->Editor == editor) grid->EndEditing(true);
            break;
        case WM_NCDESTROY:
            RemoveWindowSubclass(editor, EditorProc, 0);
            break;
    }
    return DefSubclassProc(editor, message, wParam, lParam);
}

}  // namespace lexivane::win32
