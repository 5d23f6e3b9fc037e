// The result grid: a control of our own with two columns (headword and
// translation) and no header. It draws nothing itself: each cell is drawn by
// the owner's OnDrawCell, which may set the row's height as it draws, so the
// heights settle as the rows are painted. Rows scroll whole rows at a time;
// the scroll requests (WM_VSCROLL) move the view, not the current row, and
// give the grid the keyboard focus. The thumb moves the rows only when it is
// released. The current cell is moved by the keys, a click and the wheel's
// own step, and is drawn like any other cell; the owner may have a focus
// rectangle drawn around its row.
//
// A cell can be edited in place: F2, typing, or a click on the current cell
// opens an editor over it (control ID CellEditorId); Enter or leaving it
// puts its text into the shown row only, Escape drops it. The rows the
// owner adds next replace the edited one.
//
// The context menu (a right-click, the menu key or Shift+F10) is the
// owner's, for the row under the pointer or, from the keyboard, the current
// row; there is none off the rows. A cell the owner finds cut off shows its
// whole text in a tooltip while the mouse rests on it.
//
// Private messages, for a test driving the window from another process (a
// pointer given in lParam must lie in the grid's process):
//   GridGetRowCount      wParam 0, lParam 0: the rows listed (0 when the grid
//                        holds only its blank row).
//   GridGetCellText      wParam row, lParam GridCellText*: copies the cell's
//                        text (cut to capacity − 1 units, NUL-terminated);
//                        returns its whole length, or −1 for no such cell.
//   GridGetCurrentRow    the current row.
//   GridGetTopRow        the first row in view.
//   GridGetCurrentColumn the current column.
//   GridIsRowInView      wParam row: 1 when the row lies wholly in view.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GridGeometry.h"
#include "LastRowHold.h"
#include "ResultRows.h"
#include "WheelNotches.h"
#include "WindowsHeaders.h"
#include "WordSearch.h"

namespace lexivane::win32 {

inline constexpr UINT GridGetRowCount = WM_USER + 100;
inline constexpr UINT GridGetCellText = WM_USER + 101;
inline constexpr UINT GridGetCurrentRow = WM_USER + 102;
inline constexpr UINT GridGetTopRow = WM_USER + 103;
inline constexpr UINT GridGetCurrentColumn = WM_USER + 104;
inline constexpr UINT GridIsRowInView = WM_USER + 105;
// The grid's own: its in-place editor lost the focus.
inline constexpr UINT GridEditorLeft = WM_USER + 120;

// Followed in memory by `capacity` UTF-16 units that receive the text.
struct GridCellText {
    int column;
    int capacity;
};
inline wchar_t* GridCellTextBuffer(GridCellText* request) {
    return reinterpret_cast<wchar_t*>(request + 1);
}

class ResultGrid {
  public:
    // Registers the window class once per process.
    static bool Register(HINSTANCE instance);
    // The control, owned by its window: it is freed when the window goes.
    static ResultGrid* Create(HWND parent, int id, HINSTANCE instance, int defaultRowHeight);

    HWND Handle() const { return Window; }

    // The owner's handlers. OnDrawCell draws a cell into canvas (clipped to
    // the cell); the wheel handlers run before the grid's own step and stop
    // it by setting handled; OnCopy gets the current row.
    std::function<void(int column, int row, const RECT& cell, HDC canvas)> OnDrawCell;
    std::function<void(bool& handled)> OnMouseWheelDown;
    std::function<void(bool& handled)> OnMouseWheelUp;
    std::function<void()> OnEscape;
    std::function<void(int row)> OnCopy;
    // The menu for a listed row, to be shown at `at` (screen coordinates).
    std::function<void(int row, POINT at)> OnContextMenu;
    // A cell's whole text when it does not fit its cell, else "".
    std::function<std::u16string(int column, int row)> OnCutOffText;

    // The grid's focus came (byKey: with the Tab key) or went; a key moved
    // the current cell; the mouse was pressed on the rows. The owner shows
    // the current row's cue from these.
    std::function<void(bool byKey)> OnEnter;
    std::function<void()> OnExit;
    std::function<void()> OnKeyMove;
    std::function<void()> OnClick;

    // Rows (ResultRows.h): clearing keeps one blank row with the former first
    // row's height; the first row added then takes its place.
    void Clear();
    void Add(SharedRows rows);
    int RowCount() const { return Rows.Count(); }
    const std::u16string& Cell(int column, int row) const { return Rows.Cell(column, row); }
    int ShownRows() const { return Rows.Shown(); }

    int RowHeight(int row) const { return Geometry.RowHeight(row); }
    // Sets a row's height; the grid repaints when it changed.
    void SetRowHeight(int row, int height);
    int ColumnWidth(int column) const { return Geometry.ColumnWidth(column); }
    // The key column's width; the value column takes the rest.
    void SetKeyColumnWidth(int width);

    // The fonts of the in-place editor: the headword's and the translation's.
    void SetEditorFonts(HFONT key, HFONT value);
    // The text shown on the empty area while no rows are listed, in `font`.
    void SetEmptyText(const std::u16string& text, HFONT font);

    // The focus cue (DrawFocusRect) around the current row's cells.
    void ShowCurrentRowCue(bool shown);

    int CurrentRow() const { return Current; }
    int TopRow() const { return Geometry.Top(); }
    // The first row current and in view, and the focus here.
    void FocusFirstRow();
    // Row `row` current and in view, and the focus here.
    void FocusRow(int row);

  private:
    explicit ResultGrid(int defaultRowHeight)
        : DefaultHeight(defaultRowHeight), Geometry(defaultRowHeight) {}
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void Paint();
    void PaintEmptyText(HDC canvas, const RECT& area) const;
    void Scroll(WPARAM request);
    // Gathers the wheel's deltas into notches (WheelNotches.h).
    void Wheel(int delta);
    void WheelNotch(bool down);
    bool Key(WPARAM key);
    void SetCurrent(int row);
    void ScrollIntoView(int row);
    void SetTop(int row);
    void UpdateScrollBar();
    LRESULT CellText(WPARAM row, GridCellText* request) const;
    void Click(int x, int y);
    // False when the point is not over the rows' area (the scroll bar's
    // own menu is the system's).
    bool ContextMenu(LPARAM at);
    RECT CellRect(int column, int row) const;
    // The tooltip of a cut-off cell (CellTips.cpp).
    void CreateTip();
    void Hover(int x, int y);
    bool MouseOnTipCell() const;
    void TipTimerFired();
    void ShowTip();
    void HideTip();
    // In-place editing (CellEditor.cpp).
    void StartEditing(const std::wstring* typed);
    void EndEditing(bool keep);
    static LRESULT CALLBACK EditorProc(HWND editor, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR id, DWORD_PTR data);

    HWND Window = nullptr;
    int DefaultHeight;
    ResultRows Rows;
    GridGeometry Geometry;
    int Current = 0;
    int CurrentColumn = 0;
    HWND Editor = nullptr;
    WPARAM Editing = 0;  // counts the editors opened
    int EditRow = 0;
    int EditColumn = 0;
    HFONT EditorFonts[2] = {nullptr, nullptr};
    std::u16string EmptyText;
    HFONT EmptyFont = nullptr;
    static constexpr UINT_PTR TipTimer = 1;
    static constexpr UINT TipWatchMs = 200;
    HWND Tip = nullptr;
    int TipColumn = -1;  // the cell under the mouse
    int TipRow = -1;
    bool TipShown = false;
    bool TrackingLeave = false;
    // The row a scroll request or key brought into view, kept in view when
    // painting settles the heights differently: the current row, or the
    // last row while the view is held there.
    int KeepInView = -1;
    LastRowHold LastRow;
    WheelNotches Notches;
    bool RowCue = false;
    bool HeightsChanged = false;
};

}  // namespace lexivane::win32
