// TMainForm's base-form line: a flat button between the word box and the
// grid that offers the headword the typed word is an inflection of ("mice
// → mouse"), hidden while none is offered. The grid gives up the line's
// height while it is shown. A click, or Ctrl+Down in the word box
// (WordBox.cpp), is the form core's to handle.
#include "ControlIds.h"
#include "FormMetrics.h"
#include "MainFrm.h"
#include "WideText.h"
#include "WindowsApi.h"

using namespace lexivane::win32;

void TMainForm::CreateBaseFormLine() {
    // No tab stop: the word box's Ctrl+Down is its key.
    BaseFormLine = CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | BS_PUSHBUTTON | BS_FLAT | BS_LEFT,
                                   0, 0, 0, 0, MainForm, IdOf(BaseFormLineId), Instance, nullptr);
    SendMessageW(BaseFormLine, WM_SETFONT, reinterpret_cast<WPARAM>(CellFont), FALSE);
}

namespace {

// The line's own visible style: IsWindowVisible would also ask the main
// window, which is still hidden when a word handed over at the start is
// searched.
bool Shown(HWND line) { return (GetWindowLongW(line, GWL_STYLE) & WS_VISIBLE) != 0; }

}  // namespace

int TMainForm::BaseFormLineHeight() const {
    return BaseFormLine && Shown(BaseFormLine) ? Scale(lexivane::form::DefaultRowHeight) : 0;
}

void TMainForm::ShowBaseForm(const std::u16string& line) {
    if (!BaseFormLine) return;
    SetWindowTextW(BaseFormLine, Wide(line));
    const bool shown = !line.empty();
    if (shown == Shown(BaseFormLine)) return;
    // The grid moves down or up by the line's height.
    ShowWindow(BaseFormLine, shown ? SW_SHOWNA : SW_HIDE);
    LayOut();
}
