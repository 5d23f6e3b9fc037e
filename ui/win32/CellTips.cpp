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
    Tip = CreateWindowExW(
        WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Window, nullptr,
        reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(Window, GWLP_HINSTANCE)), nullptr);
    if (!Tip) return;
    TTTOOLINFOW tool = ToolOf(Window);
    SendMessageW(Tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    // Long translations wrap rather than run across the screen.
    SendMessageW(Tip, TTM_SETMAXTIPWIDTH, 0, GetSystemMetrics(SM_CXSCREEN) / 2);
}

void ResultGrid::Hover(int x, int y) {
    if (!TrackingLeave) {
        TRACKMOUSEEVENT track{};
        track.cbSize = sizeof(track);
        track.dwFlags = TME_LEAVE;
        track.hwndTrack = Window;
        TrackingLeave = TrackMouseEvent(&track) != FALSE;
    }
    int row = Geometry.RowAt(y);
    int column = Geometry.ColumnAt(x);
    if (row < 0 || row >= RowCount() || column < 0) row = column = -1;
    if (row == TipRow && column == TipColumn) return;
    HideTip();
    TipRow = row;
    TipColumn = column;
    if (Tip && row >= 0) {
        SetTimer(Window, TipTimer,
                 static_cast<UINT>(SendMessageW(Tip, TTM_GETDELAYTIME, TTDT_INITIAL, 0)), nullptr);
    }
}

bool ResultGrid::MouseOnTipCell() const {
    POINT at{};
    GetCursorPos(&at);
    if (WindowFromPoint(at) != Window) return false;
    ScreenToClient(Window, &at);
    return Geometry.RowAt(at.y) == TipRow && Geometry.ColumnAt(at.x) == TipColumn;
}

// First the hover delay ends; then, while the tip shows, the timer checks
// that the mouse is still on the cell, as the system's notice that it left
// the grid can come late or, after a jump of the pointer, not at all.
void ResultGrid::TipTimerFired() {
    if (!MouseOnTipCell()) {
        HideTip();
    } else if (!TipShown) {
        ShowTip();
    }
}

void ResultGrid::ShowTip() {
    KillTimer(Window, TipTimer);
    if (!Tip || !OnCutOffText || TipRow < 0 || TipRow >= RowCount()) return;
    const std::u16string text = OnCutOffText(TipColumn, TipRow);
    if (text.empty()) return;
    TTTOOLINFOW tool = ToolOf(Window);
    tool.lpszText = const_cast<wchar_t*>(Wide(text));
    SendMessageW(Tip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    // Below the pointer, clear of the cursor's picture.
    POINT at{};
    GetCursorPos(&at);
    SendMessageW(Tip, TTM_TRACKPOSITION, 0,
                 MAKELPARAM(at.x, at.y + GetSystemMetrics(SM_CYCURSOR) * 2 / 3));
    SendMessageW(Tip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
    TipShown = true;
    SetTimer(Window, TipTimer, TipWatchMs, nullptr);
}

void ResultGrid::HideTip() {
    KillTimer(Window, TipTimer);
    // The next move of the mouse asks again, also over the same cell.
    TipRow = TipColumn = -1;
    if (!Tip || !TipShown) return;
    TipShown = false;
    TTTOOLINFOW tool = ToolOf(Window);
    SendMessageW(Tip, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace lexivane::win32
