// TMainForm's hand-offs to the system: the home page to the shell, a row's
// text to the clipboard.

#include <cstring>

#include "MainFrm.h"
#include "WideText.h"

void TMainForm::OpenAddress(const std::u16string& address) {
    // The browser opens the page; the result is not looked at.
    ShellExecuteW(MainForm, L"open", lexivane::win32::Wide(address), nullptr, nullptr,
                  SW_SHOWNORMAL);
}

void TMainForm::CopyText(const std::u16string& text) {
    if (!OpenClipboard(MainForm)) return;
    EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        if (void* target = GlobalLock(memory)) {
            std::memcpy(target, text.c_str(), bytes);
            GlobalUnlock(memory);
            if (!SetClipboardData(CF_UNICODETEXT, memory)) GlobalFree(memory);
        } else {
            GlobalFree(memory);
        }
    }
    CloseClipboard();
}
