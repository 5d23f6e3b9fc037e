// TMainForm's status bar: one simple text panel.
#include "MainFrm.h"
#include "WideText.h"

void TMainForm::SetStatusText(const std::u16string& text) {
    SendMessageW(StatusBar, SB_SETTEXTW, SB_SIMPLEID,
                 reinterpret_cast<LPARAM>(lexivane::win32::Wide(text)));
}
