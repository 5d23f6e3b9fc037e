// TMainForm's word box: the text and caret its change event reports to the
// form core and the core sets, and the keys it adds (Down or Page Down go to
// the first row, Ctrl+Down takes the base form offered above the list). The box's
// wheel goes to the form, as the wheel of a focused control that does not
// scroll should.
#include <algorithm>
#include <vector>

#include "MainFrm.h"
#include "WideText.h"

using namespace lexivane::win32;

void TMainForm::SubclassWordBox() {
    SetWindowSubclass(EditWord, WordBoxProc, 0, reinterpret_cast<DWORD_PTR>(this));
}

LRESULT CALLBACK TMainForm::WordBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam,
                                        UINT_PTR, DWORD_PTR data) {
    auto* form = reinterpret_cast<TMainForm*>(data);
    switch (message) {
        case WM_KEYDOWN:
            if (wParam == VK_DOWN && (GetKeyState(VK_CONTROL) & 0x8000) != 0) {
                form->Core.RunGuarded([form] { form->Core.TakeBaseForm(true); });
                return 0;
            }
            if (wParam == VK_DOWN || wParam == VK_NEXT) {
                form->Core.RunGuarded([form] { form->Core.WordBoxDown(); });
                return 0;
            }
            break;
        case WM_MOUSEWHEEL:
            return SendMessageW(GetParent(box), message, wParam, lParam);
        case WM_NCDESTROY:
            RemoveWindowSubclass(box, WordBoxProc, 0);
            break;
    }
    return DefSubclassProc(box, message, wParam, lParam);
}

std::u16string TMainForm::WordText() const {
    const int length = GetWindowTextLengthW(EditWord);
    std::vector<wchar_t> text(static_cast<std::size_t>(length) + 1);
    const int copied = GetWindowTextW(EditWord, text.data(), length + 1);
    return FromWide(text.data(), static_cast<std::size_t>(copied));
}

int TMainForm::WordCaret() const {
    DWORD start = 0;
    SendMessageW(EditWord, EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
    return static_cast<int>(start);
}

void TMainForm::SetWordText(const std::u16string& text) {
    // The box raises its change event for this, so the change handler runs
    // again before this returns.
    SetWindowTextW(EditWord, Wide(text));
}

void TMainForm::SetWordCaret(int caret) {
    const int clamped = std::clamp(caret, 0, GetWindowTextLengthW(EditWord));
    SendMessageW(EditWord, EM_SETSEL, clamped, clamped);
}

void TMainForm::FocusWord(bool selectAll) {
    SetFocus(EditWord);
    FocusBeforeDeactivation = EditWord;
    if (selectAll) SendMessageW(EditWord, EM_SETSEL, 0, -1);
}
