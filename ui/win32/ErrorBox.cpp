// TMainForm's error box: the system's message box with the error icon,
// titled with the application title.
#include "ApplicationTitle.h"
#include "MainFrm.h"
#include "WideText.h"

void TMainForm::ShowError(const std::u16string& message) {
    MessageBoxW(MainForm, lexivane::win32::Wide(message),
                lexivane::win32::WidenAscii(ApplicationTitle).c_str(), MB_ICONERROR);
}
