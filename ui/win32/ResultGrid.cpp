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

ResultGrid* ResultGrid::Create(HWND parent, int id, HINSTANCE instance, int defaultRowHeight) {
    auto* grid = new ResultGrid(defaultRowHeight);
    grid->geometry.SetRowCount(grid->ShownRows());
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
    if (message == WM_NCCREATE) {
        auto* grid =
            static_cast<ResultGrid*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        grid->window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(grid));
    }
    auto* grid = reinterpret_cast<ResultGrid*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!grid) return DefWindowProcW(window, message, wParam, lParam);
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
            geometry.SetClientSize(LOWORD(lParam), HIWORD(lParam));
            SetTop(geometry.Top());
            return 0;
        case WM_VSCROLL:
            Scroll(wParam);
            return 0;
        case WM_MOUSEWHEEL: {
            // The wheel belongs to the focused control, also where the
            // system gives it to the one under the mouse.
            HWND focus = GetFocus();
            if (focus && focus != window && !IsChild(window, focus)) {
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
            trackingLeave = false;
            HideTip();
            return 0;
        case WM_TIMER:
            if (wParam == TipTimer) TipTimerFired();
            return 0;
        case WM_CONTEXTMENU:
            if (reinterpret_cast<HWND>(wParam) != window) break;
            if (ContextMenu(lParam)) return 0;
            break;
        case WM_DESTROY:
            if (tip) DestroyWindow(tip);
            tip = nullptr;
            break;
        case WM_LBUTTONDOWN:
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
            return current;
        case GridGetTopRow:
            return geometry.Top();
        case GridGetCurrentColumn:
            return currentColumn;
        case GridIsRowInView: {
            const int row = static_cast<int>(wParam);
            return row >= geometry.Top() && row < ShownRows() &&
                   CellRect(0, row).bottom <= geometry.ClientHeight();
        }
        case GridEditorLeft:
            if (editor && wParam == editing) EndEditing(true);
            return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// --- Rows ----------------------------------------------------------------

void ResultGrid::Clear() {
    EndEditing(false);
    HideTip();
    rows.Clear();
    geometry.SetRowCount(ShownRows());
    current = 0;
    keepInView = -1;
    lastRow.LetGo();
    SetTop(0);
    InvalidateRect(window, nullptr, FALSE);
}

void ResultGrid::Add(SharedRows added) {
    if (!added || added->empty()) return;
    EndEditing(false);
    HideTip();
    rows.Add(std::move(added));
    geometry.SetRowCount(ShownRows());
    UpdateScrollBar();
    InvalidateRect(window, nullptr, FALSE);
}

LRESULT ResultGrid::CellText(WPARAM row, GridCellText* request) const {
    if (!request || row >= static_cast<WPARAM>(RowCount()) || request->column < 0 ||
        request->column > 1) {
        return -1;
    }
    const std::u16string& text = Cell(request->column, static_cast<int>(row));
    if (request->capacity > 0) {
        const std::size_t copied = std::min<std::size_t>(text.size(), request->capacity - 1);
        wchar_t* buffer = GridCellTextBuffer(request);
        std::copy_n(text.begin(), copied, buffer);
        buffer[copied] = 0;
    }
    return static_cast<LRESULT>(text.size());
}

void ResultGrid::SetRowHeight(int row, int height) {
    if (!geometry.SetRowHeight(row, height)) return;
    heightsChanged = true;
    InvalidateRect(window, nullptr, FALSE);
}

void ResultGrid::SetKeyColumnWidth(int width) {
    geometry.SetColumnWidths(width, 0);
    InvalidateRect(window, nullptr, FALSE);
}

// --- Painting ----------------------------------------------------------------

void ResultGrid::Paint() {
    PAINTSTRUCT paint;
    HDC screen = BeginPaint(window, &paint);
    RECT client{};
    GetClientRect(window, &client);
    HDC canvas = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, std::max<LONG>(client.right, 1),
                                            std::max<LONG>(client.bottom, 1));
    HGDIOBJ oldBitmap = SelectObject(canvas, bitmap);
    FillRect(canvas, &client, GetSysColorBrush(COLOR_WINDOW));
    SetBkMode(canvas, TRANSPARENT);

    heightsChanged = false;
    int y = 0;
    for (int row = geometry.Top(); row < ShownRows() && y < client.bottom; ++row) {
        int x = 0;
        for (int column = 0; column < 2; ++column) {
            const RECT cell{x, y, x + ColumnWidth(column), y + RowHeight(row)};
            x = cell.right;
            if (!OnDrawCell || cell.right <= cell.left) continue;
            const int saved = SaveDC(canvas);
            IntersectClipRect(canvas, cell.left, cell.top, cell.right, cell.bottom);
            OnDrawCell(column, row, cell, canvas);
            RestoreDC(canvas, saved);
        }
        y += RowHeight(row);
    }
    if (rowCue && current >= geometry.Top() && current < ShownRows()) {
        const RECT cue{0, CellRect(0, current).top, ColumnWidth(0) + ColumnWidth(1),
                       CellRect(0, current).bottom};
        if (cue.top < client.bottom) DrawFocusRect(canvas, &cue);
    }
    if (RowCount() == 0 && !emptyText.empty()) PaintEmptyText(canvas, client);
    BitBlt(screen, 0, 0, client.right, client.bottom, canvas, 0, 0, SRCCOPY);
    SelectObject(canvas, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(canvas);
    EndPaint(window, &paint);

    if (heightsChanged) {
        // The rows below a changed one moved: draw again with the settled
        // heights, and keep the row that was brought into view there.
        if (keepInView >= 0) ScrollIntoView(keepInView);
        UpdateScrollBar();
        InvalidateRect(window, nullptr, FALSE);
    }
}

void ResultGrid::SetEmptyText(const std::u16string& text, HFONT font) {
    if (text == emptyText && font == emptyFont) return;
    emptyText = text;
    emptyFont = font;
    InvalidateRect(window, nullptr, FALSE);
}

// Below the blank row, grey, wrapped and centred.
void ResultGrid::PaintEmptyText(HDC canvas, const RECT& area) const {
    RECT text = area;
    text.top += RowHeight(0) + defaultHeight;
    InflateRect(&text, -defaultHeight / 2, 0);
    HGDIOBJ old = SelectObject(canvas, emptyFont ? emptyFont : GetStockObject(DEFAULT_GUI_FONT));
    SetTextColor(canvas, GetSysColor(COLOR_GRAYTEXT));
    DrawTextW(canvas, Wide(emptyText), static_cast<int>(emptyText.size()), &text,
              DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(canvas, old);
}

// --- Scrolling -----------------------------------------------------------------

void ResultGrid::SetTop(int row) {
    if (geometry.SetTop(row)) InvalidateRect(window, nullptr, FALSE);
    UpdateScrollBar();
}

void ResultGrid::ScrollIntoView(int row) {
    if (geometry.ScrollIntoView(row)) InvalidateRect(window, nullptr, FALSE);
    UpdateScrollBar();
}

void ResultGrid::UpdateScrollBar() {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = ShownRows() - 1;
    // Positions 0 … LastTop() are the tops the rows can have.
    info.nPage = static_cast<UINT>(ShownRows() - geometry.LastTop());
    info.nPos = geometry.Top();
    SetScrollInfo(window, SB_VERT, &info, TRUE);
}

void ResultGrid::Scroll(WPARAM request) {
    EndEditing(true);
    HideTip();
    switch (LOWORD(request)) {
        case SB_TOP:
            lastRow.Scrolled(GridScroll::Top);
            SetTop(0);
            break;
        case SB_BOTTOM:
            lastRow.Scrolled(GridScroll::Bottom);
            SetTop(geometry.LastTop());
            break;
        case SB_LINEUP:
            lastRow.Scrolled(GridScroll::LineUp);
            SetTop(geometry.Top() - 1);
            break;
        case SB_LINEDOWN:
            lastRow.Scrolled(GridScroll::LineDown);
            SetTop(geometry.Top() + 1);
            break;
        case SB_PAGEUP:
            lastRow.LetGo();
            SetTop(geometry.Top() - geometry.PageFrom(geometry.Top()));
            break;
        case SB_PAGEDOWN:
            lastRow.LetGo();
            SetTop(geometry.Top() + geometry.PageFrom(geometry.Top()));
            break;
        case SB_THUMBPOSITION: {
            SCROLLINFO info{};
            info.cbSize = sizeof(info);
            info.fMask = SIF_TRACKPOS;
            GetScrollInfo(window, SB_VERT, &info);
            lastRow.LetGo();
            SetTop(info.nTrackPos);
            break;
        }
        default:
            // Dragging the thumb moves the rows only when it is released.
            return;
    }
    keepInView = lastRow.Held() ? ShownRows() - 1 : -1;
    SetFocus(window);
}

void ResultGrid::Wheel(int delta) {
    const int notches = wheel.Add(delta);
    for (int notch = 0; notch < std::abs(notches); ++notch) WheelNotch(notches < 0);
}

void ResultGrid::WheelNotch(bool down) {
    bool handled = false;
    if (down && OnMouseWheelDown) OnMouseWheelDown(handled);
    if (!down && OnMouseWheelUp) OnMouseWheelUp(handled);
    if (!handled) SetCurrent(current + (down ? 1 : -1));
}

void ResultGrid::SetCurrent(int row) {
    EndEditing(true);
    // The cue moves with the row.
    if (rowCue) InvalidateRect(window, nullptr, FALSE);
    current = std::clamp(row, 0, ShownRows() - 1);
    keepInView = current;
    lastRow.LetGo();
    ScrollIntoView(current);
}

void ResultGrid::ShowCurrentRowCue(bool shown) {
    if (shown == rowCue) return;
    rowCue = shown;
    InvalidateRect(window, nullptr, FALSE);
}

void ResultGrid::Click(int x, int y) {
    const int row = geometry.RowAt(y);
    const int column = x < ColumnWidth(0) ? 0 : 1;
    const bool onCurrentCell = GetFocus() == window && row == current && column == currentColumn;
    if (OnClick) OnClick();
    SetFocus(window);
    if (row < 0) return;
    if (onCurrentCell) {
        StartEditing(nullptr);
        return;
    }
    SetCurrent(row);
    currentColumn = column;
}

RECT ResultGrid::CellRect(int column, int row) const {
    const CellBox cell = geometry.CellRect(column, row);
    return RECT{cell.left, cell.top, cell.right, cell.bottom};
}

// At the pointer, the row under it; from the keyboard (at −1), the current
// row, brought into view, with the menu at its headword.
bool ResultGrid::ContextMenu(LPARAM at) {
    POINT point{GET_X_LPARAM(at), GET_Y_LPARAM(at)};
    int row = current;
    if (GET_X_LPARAM(at) == -1 && GET_Y_LPARAM(at) == -1) {
        ScrollIntoView(current);
        const RECT cell = CellRect(0, current);
        point = POINT{cell.left + ColumnWidth(0) / 2, cell.bottom};
        ClientToScreen(window, &point);
    } else {
        POINT inClient = point;
        ScreenToClient(window, &inClient);
        RECT client{};
        GetClientRect(window, &client);
        if (!PtInRect(&client, inClient)) return false;
        row = geometry.RowAt(inClient.y);
    }
    HideTip();
    if (OnContextMenu && row >= 0 && row < RowCount()) OnContextMenu(row, point);
    return true;
}

void ResultGrid::FocusFirstRow() { FocusRow(0); }

void ResultGrid::FocusRow(int row) {
    SetCurrent(row);
    SetFocus(window);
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
            if (OnKeyMove) OnKeyMove();
            break;
    }
    switch (key) {
        case VK_UP:
            SetCurrent(current - 1);
            return true;
        case VK_DOWN:
            SetCurrent(current + 1);
            return true;
        case VK_PRIOR:
            SetCurrent(current - geometry.PageFrom(geometry.Top()));
            return true;
        case VK_NEXT:
            SetCurrent(current + geometry.PageFrom(geometry.Top()));
            return true;
        case VK_HOME:
            SetCurrent(0);
            return true;
        case VK_END:
            SetCurrent(ShownRows() - 1);
            return true;
        case VK_LEFT:
        case VK_RIGHT:
            currentColumn = key == VK_LEFT ? 0 : 1;
            return true;
        case VK_F2:
            StartEditing(nullptr);
            return true;
        case VK_ESCAPE:
            if (OnEscape) OnEscape();
            return true;
        case 'C':
            if (!control) return false;
            if (OnCopy) OnCopy(current);
            return true;
    }
    return false;
}

}  // namespace lexivane::win32
