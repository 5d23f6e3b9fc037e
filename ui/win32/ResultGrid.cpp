// See ResultGrid.h. Paints through a memory bitmap, so rows that settle
// their heights as they are drawn do not flicker.
#include "ResultGrid.h"

#include <windowsx.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "ControlIds.h"
#include "WideText.h"

namespace lexivane::win32 {

// Must succeed before Create can make a window. A class left by an earlier call counts as success,
// so registering twice does no harm. CS_DBLCLKS makes the second press of a double-click arrive as
// WM_LBUTTONDBLCLK. No background brush is set, because Paint fills the whole client area itself.
bool ResultGrid::Register(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    windowClass.lpszClassName = GridWindowClass;
    return RegisterClassExW(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

// The new object travels to WindowProc as the creation parameter and is tied to the window there;
// once the window exists, the window owns it and WM_NCDESTROY deletes it, so a caller must not
// delete the returned pointer. The row count is set first because messages handled during
// creation, such as WM_SIZE, already use Geometry.
ResultGrid* ResultGrid::Create(HWND parent, int id, HINSTANCE instance, int defaultRowHeight) {
    auto* grid = new ResultGrid(defaultRowHeight);
    grid->Geometry.SetRowCount(grid->ShownRows());
    HWND window = CreateWindowExW(
        WS_EX_CLIENTEDGE, GridWindowClass, L"",
        WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | WS_CLIPCHILDREN, 0, 0, 0, 0, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, grid);
    if (!window) {
        delete grid;
        return nullptr;
    }
    grid->CreateTip();
    return grid;
}

LRESULT CALLBACK ResultGrid::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Window is set here and not from CreateWindowExW's result, since handlers run before that
    // call returns. A message that comes before the pointer is stored gets the default treatment
    // below.
    if (message == WM_NCCREATE) {
        auto* grid =
            static_cast<ResultGrid*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        grid->Window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(grid));
    }
    auto* grid = reinterpret_cast<ResultGrid*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!grid) return DefWindowProcW(window, message, wParam, lParam);
    // The last message of the window's life. The pointer is cleared before the object goes, and
    // the final call uses the window parameter because the grid's members no longer exist.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        delete grid;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return grid->HandleMessage(message, wParam, lParam);
}

LRESULT ResultGrid::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            return 1;  // Paint covers everything
        case WM_PAINT:
            Paint();
            return 0;
        case WM_SIZE:
            Geometry.SetClientSize(LOWORD(lParam), HIWORD(lParam));
            // Setting the same top again after a size change also brings the scroll bar's page and
            // position up to date.
            SetTop(Geometry.Top());
            return 0;
        case WM_VSCROLL:
            Scroll(wParam);
            return 0;
        case WM_MOUSEWHEEL: {
            // The wheel belongs to the focused control, also where the
            // system gives it to the one under the mouse.
            HWND focus = GetFocus();
            // With no focus at all, or with the focus on the grid or its editor, the grid takes
            // the wheel itself. TMainForm sends the wheel here only in the latter case, so the two
            // windows cannot pass one message back and forth.
            if (focus && focus != Window && !IsChild(Window, focus)) {
                return SendMessageW(focus, message, wParam, lParam);
            }
            HideTip();
            Wheel(GET_WHEEL_DELTA_WPARAM(wParam));
            return 0;
        }
        case WM_MOUSEMOVE:
            Hover(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            return 0;
        case WM_MOUSELEAVE:
            // The system's leave tracking ends with this message, so it has to be asked for again
            // when the mouse returns.
            TrackingLeave = false;
            HideTip();
            return 0;
        case WM_TIMER:
            if (wParam == TipTimer) TipTimerFired();
            return 0;
        case WM_CONTEXTMENU:
            // A child's unhandled WM_CONTEXTMENU climbs to its parent with the child's handle in
            // wParam; such a message is not about a row.
            if (reinterpret_cast<HWND>(wParam) != Window) break;
            if (ContextMenu(lParam)) return 0;
            break;
        case WM_DESTROY:
            if (Tip) DestroyWindow(Tip);
            Tip = nullptr;
            break;
        case WM_LBUTTONDOWN:
        // A double-click counts as two clicks: on another cell the first makes it current and the
        // second starts editing it.
        case WM_LBUTTONDBLCLK:
            HideTip();
            Click(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            return 0;
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_KEYDOWN:
            HideTip();
            if (Key(wParam)) return 0;
            break;
        // Enter, Escape and Backspace also arrive as characters, below 0x20, and must not open the
        // editor.
        case WM_CHAR:
            // Typing starts editing the current cell with what was typed.
            if (wParam >= 0x20 && wParam != 0x7F && GetKeyState(VK_CONTROL) >= 0) {
                const std::wstring typed(1, static_cast<wchar_t>(wParam));
                StartEditing(&typed);
            }
            return 0;
        case WM_SETFOCUS:
            // Tab brings the focus here while its key is down.
            if (OnEnter) OnEnter(GetKeyState(VK_TAB) < 0);
            return 0;
        case WM_KILLFOCUS:
            if (OnExit) OnExit();
            return 0;
        case GridGetRowCount:
            return RowCount();
        case GridGetCellText:
            return CellText(wParam, reinterpret_cast<GridCellText*>(lParam));
        case GridGetCurrentRow:
            return Current;
        case GridGetTopRow:
            return Geometry.Top();
        case GridGetCurrentColumn:
            return CurrentColumn;
        // In view means down to the bottom edge: in a client area 200 high, a row from 180 to 210
        // does not count.
        case GridIsRowInView: {
            const int row = static_cast<int>(wParam);
            return row >= Geometry.Top() && row < ShownRows() &&
                   CellRect(0, row).bottom <= Geometry.ClientHeight();
        }
        // The number in wParam must match the present edit, so a message about an earlier one does
        // not close an editor opened since.
        case GridEditorLeft:
            if (Editor && wParam == Editing) EndEditing(true);
            return 0;
    }
    return DefWindowProcW(Window, message, wParam, lParam);
}

// --- Rows ----------------------------------------------------------------

void ResultGrid::Clear() {
    // The editor and the tip belong to cells of the old rows, so both go before the rows do.
    EndEditing(false);
    HideTip();
    Rows.Clear();
    Geometry.SetRowCount(ShownRows());
    Current = 0;
    // Left set, this would make the next Paint that settles heights scroll the new list to a row
    // of the old one.
    KeepInView = -1;
    LastRow.LetGo();
    SetTop(0);
    InvalidateRect(Window, nullptr, FALSE);
}

// Appends; null or an empty block changes nothing. Current and the top row stay as they are, so
// rows arriving later do not move the user's place.
void ResultGrid::Add(SharedRows added) {
    if (!added || added->empty()) return;
    EndEditing(false);
    HideTip();
    Rows.Add(std::move(added));
    Geometry.SetRowCount(ShownRows());
    UpdateScrollBar();
    InvalidateRect(Window, nullptr, FALSE);
}

LRESULT ResultGrid::CellText(WPARAM row, GridCellText* request) const {
    // A negative row becomes a huge WPARAM and fails the same test as one past the end. The test
    // uses RowCount(), so the blank row of an empty list has no text to give.
    if (!request || row >= static_cast<WPARAM>(RowCount()) || request->column < 0 ||
        request->column > 1) {
        return -1;
    }
    const std::u16string& text = Cell(request->column, static_cast<int>(row));
    // The result is the full length without the NUL, even when the copy is cut: six units with a
    // capacity of 5 copy four and a NUL, and return 6. A capacity of 0 only asks for the length.
    if (request->capacity > 0) {
        const std::size_t copied = std::min<std::size_t>(text.size(), request->capacity - 1);
        wchar_t* buffer = GridCellTextBuffer(request);
        std::copy_n(text.begin(), copied, buffer);
        buffer[copied] = 0;
    }
    return static_cast<LRESULT>(text.size());
}

void ResultGrid::SetRowHeight(int row, int height) {
    // Drawing a cell may call this in the middle of Paint. An unchanged height raises no flag,
    // which is what ends Paint's redrawing once the heights are settled.
    if (!Geometry.SetRowHeight(row, height)) return;
    HeightsChanged = true;
    InvalidateRect(Window, nullptr, FALSE);
}

void ResultGrid::SetKeyColumnWidth(int width) {
    Geometry.SetColumnWidths(width, 0);
    InvalidateRect(Window, nullptr, FALSE);
}

// --- Painting ----------------------------------------------------------------

void ResultGrid::Paint() {
    PAINTSTRUCT paint;
    HDC screen = BeginPaint(Window, &paint);
    RECT client{};
    GetClientRect(Window, &client);
    HDC canvas = CreateCompatibleDC(screen);
    // At least one pixel each way, so an empty client area does not ask for a bitmap of no size.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, std::max<LONG>(client.right, 1),
                                            std::max<LONG>(client.bottom, 1));
    HGDIOBJ oldBitmap = SelectObject(canvas, bitmap);
    FillRect(canvas, &client, GetSysColorBrush(COLOR_WINDOW));
    SetBkMode(canvas, TRANSPARENT);

    // Cleared before the cells are drawn, so that after the loop it tells of this pass alone.
    HeightsChanged = false;
    int y = 0;
    for (int row = Geometry.Top(); row < ShownRows() && y < client.bottom; ++row) {
        int x = 0;
        for (int column = 0; column < 2; ++column) {
            // RowHeight is read afresh for each column and again for y, because OnDrawCell may
            // change it. If column 0 settles a row of 20 at 36, column 1 gets 36 and the next row
            // starts 36 lower; column 0 itself was clipped at 20, hence the second pass.
            const RECT cell{x, y, x + ColumnWidth(column), y + RowHeight(row)};
            x = cell.right;
            if (!OnDrawCell || cell.right <= cell.left) continue;
            // Restoring the saved state drops this cell's clipping and whatever the handler
            // selected or coloured, so the next cell starts clean.
            const int saved = SaveDC(canvas);
            IntersectClipRect(canvas, cell.left, cell.top, cell.right, cell.bottom);
            OnDrawCell(column, row, cell, canvas);
            RestoreDC(canvas, saved);
        }
        y += RowHeight(row);
    }
    // Drawn after the loop, when CellRect knows the heights just settled. DrawFocusRect inverts
    // pixels, so a second call on the same picture would wipe the cue out.
    if (RowCue && Current >= Geometry.Top() && Current < ShownRows()) {
        const RECT cue{0, CellRect(0, Current).top, ColumnWidth(0) + ColumnWidth(1),
                       CellRect(0, Current).bottom};
        if (cue.top < client.bottom) DrawFocusRect(canvas, &cue);
    }
    if (RowCount() == 0 && !EmptyText.empty()) PaintEmptyText(canvas, client);
    BitBlt(screen, 0, 0, client.right, client.bottom, canvas, 0, 0, SRCCOPY);
    // The bitmap must be out of the canvas before it is deleted.
    SelectObject(canvas, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(canvas);
    EndPaint(Window, &paint);

    if (HeightsChanged) {
        // The rows below a changed one moved: draw again with the settled
        // heights, and keep the row that was brought into view there.
        if (KeepInView >= 0) ScrollIntoView(KeepInView);
        UpdateScrollBar();
        InvalidateRect(Window, nullptr, FALSE);
    }
}

void ResultGrid::SetEmptyText(const std::u16string& text, HFONT font) {
    // The font's handle is kept for later painting, so the font must stay alive until another
    // replaces it here.
    if (text == EmptyText && font == EmptyFont) return;
    EmptyText = text;
    EmptyFont = font;
    // The hint is the grid's own text as well: what reads a window's text
    // (a screen reader, a test) reads what the empty list says.
    SetWindowTextW(Window, reinterpret_cast<const wchar_t*>(EmptyText.c_str()));
    InvalidateRect(Window, nullptr, FALSE);
}

// Below the blank row, grey, wrapped and centred.
void ResultGrid::PaintEmptyText(HDC canvas, const RECT& area) const {
    RECT text = area;
    // With a blank row and a default height of 20 each, the text starts at 40 and keeps 10 free on
    // either side.
    text.top += RowHeight(0) + DefaultHeight;
    InflateRect(&text, -DefaultHeight / 2, 0);
    HGDIOBJ old = SelectObject(canvas, EmptyFont ? EmptyFont : GetStockObject(DEFAULT_GUI_FONT));
    SetTextColor(canvas, GetSysColor(COLOR_GRAYTEXT));
    DrawTextW(canvas, Wide(EmptyText), static_cast<int>(EmptyText.size()), &text,
              DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(canvas, old);
}

// --- Scrolling -----------------------------------------------------------------

void ResultGrid::SetTop(int row) {
    // The scroll bar is updated even when the top stays, since the row count, the heights or the
    // window's size may have changed.
    if (Geometry.SetTop(row)) InvalidateRect(Window, nullptr, FALSE);
    UpdateScrollBar();
}

void ResultGrid::ScrollIntoView(int row) {
    if (Geometry.ScrollIntoView(row)) InvalidateRect(Window, nullptr, FALSE);
    UpdateScrollBar();
}

void ResultGrid::UpdateScrollBar() {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    // For 100 rows with LastTop() 90, the maximum is 99 and the page 10, so the thumb stops at 99
    // − 10 + 1 = 90. When LastTop() is 0 the page covers the whole range and the system hides the
    // bar.
    info.nMax = ShownRows() - 1;
    // Positions 0 … LastTop() are the tops the rows can have.
    info.nPage = static_cast<UINT>(ShownRows() - Geometry.LastTop());
    info.nPos = Geometry.Top();
    SetScrollInfo(Window, SB_VERT, &info, TRUE);
}

void ResultGrid::Scroll(WPARAM request) {
    // Done before the rows move, or the editor and the tip would stand over the wrong cell.
    EndEditing(true);
    HideTip();
    switch (LOWORD(request)) {
        case SB_TOP:
            LastRow.Scrolled(GridScroll::Top);
            SetTop(0);
            break;
        case SB_BOTTOM:
            LastRow.Scrolled(GridScroll::Bottom);
            SetTop(Geometry.LastTop());
            break;
        case SB_LINEUP:
            LastRow.Scrolled(GridScroll::LineUp);
            SetTop(Geometry.Top() - 1);
            break;
        case SB_LINEDOWN:
            LastRow.Scrolled(GridScroll::LineDown);
            SetTop(Geometry.Top() + 1);
            break;
        case SB_PAGEUP:
            LastRow.LetGo();
            SetTop(Geometry.Top() - Geometry.PageFrom(Geometry.Top()));
            break;
        case SB_PAGEDOWN:
            LastRow.LetGo();
            SetTop(Geometry.Top() + Geometry.PageFrom(Geometry.Top()));
            break;
        // The position in the message has only 16 bits: row 70000 would arrive as 4464. nTrackPos
        // holds all 32.
        case SB_THUMBPOSITION: {
            SCROLLINFO info{};
            info.cbSize = sizeof(info);
            info.fMask = SIF_TRACKPOS;
            GetScrollInfo(Window, SB_VERT, &info);
            LastRow.LetGo();
            SetTop(info.nTrackPos);
            break;
        }
        // SB_ENDSCROLL, which closes a scroll, also leaves here, so it does not disturb
        // KeepInView.
        default:
            // Dragging the thumb moves the rows only when it is released.
            return;
    }
    // While the end is held, Paint brings the last row back into view as heights settle. Otherwise
    // the value is cleared, or settling heights would pull the list back to the current row the
    // user has scrolled away from.
    KeepInView = LastRow.Held() ? ShownRows() - 1 : -1;
    SetFocus(Window);
}

void ResultGrid::Wheel(int delta) {
    const int notches = Notches.Add(delta);
    // Notches are passed on singly, so the handlers decide about each: −2 gives two calls with
    // down true.
    for (int notch = 0; notch < std::abs(notches); ++notch) WheelNotch(notches < 0);
}

void ResultGrid::WheelNotch(bool down) {
    bool handled = false;
    if (down && OnMouseWheelDown) OnMouseWheelDown(handled);
    if (!down && OnMouseWheelUp) OnMouseWheelUp(handled);
    // A notch nobody handled moves the current row, and the view only follows it.
    if (!handled) SetCurrent(Current + (down ? 1 : -1));
}

void ResultGrid::SetCurrent(int row) {
    EndEditing(true);
    // The cue moves with the row.
    if (RowCue) InvalidateRect(Window, nullptr, FALSE);
    // Callers may pass rows out of range: three rows down, a page of 10 up asks for −7 and gets 0.
    // This relies on ShownRows() being at least 1, which the blank row provides for an empty list.
    Current = std::clamp(row, 0, ShownRows() - 1);
    KeepInView = Current;
    LastRow.LetGo();
    ScrollIntoView(Current);
}

void ResultGrid::ShowCurrentRowCue(bool shown) {
    if (shown == RowCue) return;
    RowCue = shown;
    InvalidateRect(Window, nullptr, FALSE);
}

void ResultGrid::Click(int x, int y) {
    const int row = Geometry.RowAt(y);
    const int column = x < ColumnWidth(0) ? 0 : 1;
    // Worked out before OnClick and SetFocus, which can change the answer. A click that only
    // brings the focus to the grid, or back from its editor, therefore does not start editing.
    const bool onCurrentCell = GetFocus() == Window && row == Current && column == CurrentColumn;
    if (OnClick) OnClick();
    SetFocus(Window);
    // A click below the rows takes the focus but leaves the current cell alone.
    if (row < 0) return;
    if (onCurrentCell) {
        StartEditing(nullptr);
        return;
    }
    SetCurrent(row);
    CurrentColumn = column;
}

RECT ResultGrid::CellRect(int column, int row) const {
    const CellBox cell = Geometry.CellRect(column, row);
    return RECT{cell.left, cell.top, cell.right, cell.bottom};
}

// At the pointer, the row under it; from the keyboard (at −1), the current
// row, brought into view, with the menu at its headword.
bool ResultGrid::ContextMenu(LPARAM at) {
    // The signed macros matter: screen coordinates are negative on a monitor left of or above the
    // primary one, and the keyboard's −1 would read as 65535 through LOWORD.
    POINT point{GET_X_LPARAM(at), GET_Y_LPARAM(at)};
    int row = Current;
    if (GET_X_LPARAM(at) == -1 && GET_Y_LPARAM(at) == -1) {
        ScrollIntoView(Current);
        const RECT cell = CellRect(0, Current);
        point = POINT{cell.left + ColumnWidth(0) / 2, cell.bottom};
        ClientToScreen(Window, &point);
    } else {
        POINT inClient = point;
        ScreenToClient(Window, &inClient);
        RECT client{};
        GetClientRect(Window, &client);
        // Over the scroll bar or the border, false lets the system answer with its own menu.
        if (!PtInRect(&client, inClient)) return false;
        row = Geometry.RowAt(inClient.y);
    }
    HideTip();
    // The blank row and the space below the rows get no menu, yet the message still counts as
    // used.
    if (OnContextMenu && row >= 0 && row < RowCount()) OnContextMenu(row, point);
    return true;
}

void ResultGrid::FocusFirstRow() { FocusRow(0); }

void ResultGrid::FocusRow(int row) {
    // The row is set first, so OnEnter, called as the focus arrives, already finds it current.
    SetCurrent(row);
    SetFocus(Window);
}

bool ResultGrid::Key(WPARAM key) {
    const bool control = GetKeyState(VK_CONTROL) < 0;
    switch (key) {
        case VK_UP:
        case VK_DOWN:
        case VK_PRIOR:
        case VK_NEXT:
        case VK_HOME:
        case VK_END:
        case VK_LEFT:
        case VK_RIGHT:
            // Told before the move, and also when the key changes nothing, such as Up on the first
            // row.
            if (OnKeyMove) OnKeyMove();
            break;
    }
    switch (key) {
        case VK_UP:
            SetCurrent(Current - 1);
            return true;
        case VK_DOWN:
            SetCurrent(Current + 1);
            return true;
        case VK_PRIOR:
            // The step is the page counted from the top row, not from the current one; SetCurrent
            // limits the result.
            SetCurrent(Current - Geometry.PageFrom(Geometry.Top()));
            return true;
        case VK_NEXT:
            SetCurrent(Current + Geometry.PageFrom(Geometry.Top()));
            return true;
        case VK_HOME:
            SetCurrent(0);
            return true;
        case VK_END:
            SetCurrent(ShownRows() - 1);
            return true;
        case VK_LEFT:
        case VK_RIGHT:
            CurrentColumn = key == VK_LEFT ? 0 : 1;
            return true;
        case VK_F2:
            StartEditing(nullptr);
            return true;
        case VK_ESCAPE:
            if (OnEscape) OnEscape();
            return true;
        case 'C':
            // Without Ctrl the letter goes on and comes back as WM_CHAR, which starts editing.
            // Ctrl+C yields the character 0x03, which WM_CHAR drops, so copying opens no editor.
            if (!control) return false;
            if (OnCopy) OnCopy(Current);
            return true;
    }
    return false;
}

}  // namespace lexivane::win32
