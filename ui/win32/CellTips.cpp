// ResultGrid's tooltip for a cut-off cell: a tracking tooltip the grid shows
// itself once the mouse has rested on a cell for the system's hover delay,
// and hides as soon as the mouse leaves the cell, the grid scrolls or the
// rows change. The owner decides whether a cell is cut off.
#include "ResultGrid.h"
#include "WideText.h"
#include "WindowsApi.h"

namespace lexivane::win32 {
namespace {

TTTOOLINFOW ToolOf(HWND grid) {
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.uFlags = TTF_IDISHWND | TTF_TRACK | TTF_ABSOLUTE;
    tool.hwnd = grid;
    tool.uId = reinterpret_cast<UINT_PTR>(grid);
    tool.lpszText = const_cast<wchar_t*>(L"");
    return tool;
}

}  // namespace

void ResultGrid::CreateTip() {
    tip = CreateWindowExW(
        WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window, nullptr,
        reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window, GWLP_HINSTANCE)), nullptr);
    if (!tip) return;
    TTTOOLINFOW tool = ToolOf(window);
    SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    // Long translations wrap rather than run across the screen.
    SendMessageW(tip, TTM_SETMAXTIPWIDTH, 0, GetSystemMetrics(SM_CXSCREEN) / 2);
}

void ResultGrid::Hover(int x, int y) {
    if (!trackingLeave) {
        TRACKMOUSEEVENT track{};
        track.cbSize = sizeof(track);
        track.dwFlags = TME_LEAVE;
        track.hwndTrack = window;
        trackingLeave = TrackMouseEvent(&track) != FALSE;
    }
    int row = geometry.RowAt(y);
    int column = geometry.ColumnAt(x);
    if (row < 0 || row >= RowCount() || column < 0) row = column = -1;
    if (row == tipRow && column == tipColumn) return;
    HideTip();
    tipRow = row;
    tipColumn = column;
    if (tip && row >= 0) {
        SetTimer(window, TipTimer,
                 static_cast<UINT>(SendMessageW(tip, TTM_GETDELAYTIME, TTDT_INITIAL, 0)), nullptr);
    }
}

bool ResultGrid::MouseOnTipCell() const {
    POINT at{};
    GetCursorPos(&at);
    if (WindowFromPoint(at) != window) return false;
    ScreenToClient(window, &at);
    return geometry.RowAt(at.y) == tipRow && geometry.ColumnAt(at.x) == tipColumn;
}

// First the hover delay ends; then, while the tip shows, the timer checks
// that the mouse is still on the cell, as the system's notice that it left
// the grid can come late or, after a jump of the pointer, not at all.
void ResultGrid::TipTimerFired() {
    if (!MouseOnTipCell()) {
        HideTip();
    } else if (!tipShown) {
        ShowTip();
    }
}

void ResultGrid::ShowTip() {
    KillTimer(window, TipTimer);
    if (!tip || !OnCutOffText || tipRow < 0 || tipRow >= RowCount()) return;
    const std::u16string text = OnCutOffText(tipColumn, tipRow);
    if (text.empty()) return;
    TTTOOLINFOW tool = ToolOf(window);
    tool.lpszText = const_cast<wchar_t*>(Wide(text));
    SendMessageW(tip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    // Below the pointer, clear of the cursor's picture.
    POINT at{};
    GetCursorPos(&at);
    SendMessageW(tip, TTM_TRACKPOSITION, 0,
                 MAKELPARAM(at.x, at.y + GetSystemMetrics(SM_CYCURSOR) * 2 / 3));
    SendMessageW(tip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
    tipShown = true;
    SetTimer(window, TipTimer, TipWatchMs, nullptr);
}

void ResultGrid::HideTip() {
    KillTimer(window, TipTimer);
    // The next move of the mouse asks again, also over the same cell.
    tipRow = tipColumn = -1;
    if (!tip || !tipShown) return;
    tipShown = false;
    TTTOOLINFOW tool = ToolOf(window);
    SendMessageW(tip, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace lexivane::win32
