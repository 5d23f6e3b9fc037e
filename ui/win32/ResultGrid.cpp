// See ResultGrid.h. Paints through a memory bitmap, so rows that settle
// their heights as they are drawn do not flicker.
#include "ResultGrid.h"

#include <windowsx.h>

#include <algorithm>

#include "ControlIds.h"
#include "WideText.h"

namespace lexivane::win32 {
namespace {

const std::u16string NoText;

}  // namespace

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
    grid->heights.assign(1, defaultRowHeight);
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
            FitValueColumn();
            SetTop(top);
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
        case WM_KILLFOCUS:
            return 0;
        case GridGetRowCount:
            return RowCount();
        case GridGetCellText:
            return CellText(wParam, reinterpret_cast<GridCellText*>(lParam));
        case GridGetCurrentRow:
            return current;
        case GridGetTopRow:
            return top;
        case GridGetCurrentColumn:
            return currentColumn;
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
    rows.assign(1, SearchRow{});
    heights.resize(1);
    blankOnly = true;
    current = 0;
    keepInView = -1;
    SetTop(0);
    InvalidateRect(window, nullptr, FALSE);
}

void ResultGrid::Add(const std::vector<SearchRow>& added) {
    if (added.empty()) return;
    EndEditing(false);
    HideTip();
    auto from = added.begin();
    if (blankOnly) {
        // The blank row becomes the first row, keeping its height.
        rows[0] = *from++;
        blankOnly = false;
    }
    rows.insert(rows.end(), from, added.end());
    heights.resize(rows.size(), defaultHeight);
    UpdateScrollBar();
    InvalidateRect(window, nullptr, FALSE);
}

int ResultGrid::RowCount() const { return blankOnly ? 0 : static_cast<int>(rows.size()); }

const std::u16string& ResultGrid::Cell(int column, int row) const {
    if (row < 0 || row >= ShownRows()) return NoText;
    return column == 0 ? rows[row].first : rows[row].second;
}

LRESULT ResultGrid::CellText(WPARAM row, GridCellText* request) const {
    if (!request || row >= rows.size() || blankOnly || request->column < 0 || request->column > 1) {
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
    if (row < 0 || row >= ShownRows() || heights[row] == height) return;
    heights[row] = height;
    heightsChanged = true;
    InvalidateRect(window, nullptr, FALSE);
}

void ResultGrid::SetColumnWidths(int key, int value) {
    keyWidth = std::max(0, key);
    valueWidth = std::max(0, value);
    FitValueColumn();
    InvalidateRect(window, nullptr, FALSE);
}

void ResultGrid::FitValueColumn() {
    const int fitted = ClientWidth() - keyWidth - valueSlack;
    if (keyWidth + valueWidth != ClientWidth() - valueSlack) valueWidth = std::max(0, fitted);
}

int ResultGrid::ClientWidth() const {
    RECT client{};
    GetClientRect(window, &client);
    return client.right;
}

int ResultGrid::ClientHeight() const {
    RECT client{};
    GetClientRect(window, &client);
    return client.bottom;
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
    for (int row = top; row < ShownRows() && y < client.bottom; ++row) {
        int x = 0;
        for (int column = 0; column < 2; ++column) {
            const RECT cell{x, y, x + ColumnWidth(column), y + heights[row]};
            x = cell.right;
            if (!OnDrawCell || cell.right <= cell.left) continue;
            const int saved = SaveDC(canvas);
            IntersectClipRect(canvas, cell.left, cell.top, cell.right, cell.bottom);
            OnDrawCell(column, row, cell, canvas);
            RestoreDC(canvas, saved);
        }
        y += heights[row];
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
    text.top += heights[0] + defaultHeight;
    InflateRect(&text, -defaultHeight / 2, 0);
    HGDIOBJ old = SelectObject(canvas, emptyFont ? emptyFont : GetStockObject(DEFAULT_GUI_FONT));
    SetTextColor(canvas, GetSysColor(COLOR_GRAYTEXT));
    DrawTextW(canvas, Wide(emptyText), static_cast<int>(emptyText.size()), &text,
              DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(canvas, old);
}

// --- Scrolling -----------------------------------------------------------------

int ResultGrid::PageFrom(int first) const {
    const int height = ClientHeight();
    int used = 0;
    int count = 0;
    for (int row = first; row < ShownRows() && used + heights[row] <= height; ++row) {
        used += heights[row];
        ++count;
    }
    return std::max(count, 1);
}

int ResultGrid::LastTop() const {
    const int height = ClientHeight();
    int used = 0;
    int first = ShownRows();
    while (first > 0 && used + heights[first - 1] <= height) used += heights[--first];
    return std::min(first, ShownRows() - 1);
}

int ResultGrid::RowAt(int y) const {
    for (int row = top, bottom = 0; row < ShownRows(); ++row) {
        bottom += heights[row];
        if (y < bottom) return row;
    }
    return -1;
}

void ResultGrid::SetTop(int row) {
    const int clamped = std::clamp(row, 0, std::max(LastTop(), 0));
    if (clamped != top) {
        top = clamped;
        InvalidateRect(window, nullptr, FALSE);
    }
    UpdateScrollBar();
}

void ResultGrid::ScrollIntoView(int row) {
    if (row < top) {
        SetTop(row);
        return;
    }
    // Lowest top that still shows the row whole.
    int used = heights[row];
    int first = row;
    while (first > top && used + heights[first - 1] <= ClientHeight()) used += heights[--first];
    if (used > ClientHeight() || first > top) SetTop(first);
}

void ResultGrid::UpdateScrollBar() {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = ShownRows() - 1;
    // Positions 0 … LastTop() are the tops the rows can have.
    info.nPage = static_cast<UINT>(ShownRows() - LastTop());
    info.nPos = top;
    SetScrollInfo(window, SB_VERT, &info, TRUE);
}

void ResultGrid::Scroll(WPARAM request) {
    EndEditing(true);
    HideTip();
    switch (LOWORD(request)) {
        case SB_TOP:
            keepInView = -1;
            SetTop(0);
            break;
        case SB_BOTTOM:
            keepInView = ShownRows() - 1;
            SetTop(LastTop());
            break;
        case SB_LINEUP:
            keepInView = -1;
            SetTop(top - 1);
            break;
        case SB_LINEDOWN:
            keepInView = -1;
            SetTop(top + 1);
            break;
        case SB_PAGEUP:
            keepInView = -1;
            SetTop(top - PageFrom(top));
            break;
        case SB_PAGEDOWN:
            keepInView = -1;
            SetTop(top + PageFrom(top));
            break;
        case SB_THUMBPOSITION: {
            SCROLLINFO info{};
            info.cbSize = sizeof(info);
            info.fMask = SIF_TRACKPOS;
            GetScrollInfo(window, SB_VERT, &info);
            keepInView = -1;
            SetTop(info.nTrackPos);
            break;
        }
        default:
            // Dragging the thumb moves the rows only when it is released.
            return;
    }
    SetFocus(window);
}

void ResultGrid::Wheel(int delta) {
    if (delta == 0) return;
    bool handled = false;
    if (delta < 0 && OnMouseWheelDown) OnMouseWheelDown(handled);
    if (delta > 0 && OnMouseWheelUp) OnMouseWheelUp(handled);
    if (!handled) SetCurrent(current + (delta < 0 ? 1 : -1));
}

void ResultGrid::SetCurrent(int row) {
    EndEditing(true);
    current = std::clamp(row, 0, ShownRows() - 1);
    keepInView = current;
    ScrollIntoView(current);
}

void ResultGrid::Click(int x, int y) {
    const int row = RowAt(y);
    const int column = x < keyWidth ? 0 : 1;
    const bool onCurrentCell = GetFocus() == window && row == current && column == currentColumn;
    SetFocus(window);
    if (row < 0) return;
    if (onCurrentCell) {
        StartEditing(nullptr);
        return;
    }
    SetCurrent(row);
    currentColumn = column;
}

int ResultGrid::ColumnAt(int x) const {
    if (x < 0) return -1;
    if (x < keyWidth) return 0;
    return x < keyWidth + valueWidth ? 1 : -1;
}

RECT ResultGrid::CellRect(int column, int row) const {
    int y = 0;
    for (int above = top; above < row; ++above) y += heights[above];
    const int x = column == 0 ? 0 : keyWidth;
    return RECT{x, y, x + ColumnWidth(column), y + heights[row]};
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
        row = RowAt(inClient.y);
    }
    HideTip();
    if (OnContextMenu && row >= 0 && row < RowCount()) OnContextMenu(row, point);
    return true;
}

void ResultGrid::FocusFirstRow() {
    SetCurrent(0);
    SetFocus(window);
}

bool ResultGrid::Key(WPARAM key) {
    const bool control = GetKeyState(VK_CONTROL) < 0;
    switch (key) {
        case VK_UP:
            SetCurrent(current - 1);
            return true;
        case VK_DOWN:
            SetCurrent(current + 1);
            return true;
        case VK_PRIOR:
            SetCurrent(current - PageFrom(top));
            return true;
        case VK_NEXT:
            SetCurrent(current + PageFrom(top));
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
            if (OnCopy) OnCopy(Cell(0, current), Cell(1, current));
            return true;
    }
    return false;
}

}  // namespace lexivane::win32
