// TMainForm's context menu of the result grid: the form core's copy menu
// for the row the grid names (the headword, the translation or the whole
// row), shown with the system's popup menu.
#include <string>
#include <vector>

#include "MainFrm.h"
#include "ResultGrid.h"
#include "WideText.h"

void TMainForm::VListContextMenu(int ARow, POINT At) {
    const std::vector<lexivane::CopyChoice> choices = Core.CopyMenu(ARow);
    if (choices.empty()) return;
    HMENU menu = CreatePopupMenu();
    if (!menu) return;
    // A choice's command is its place in the menu plus one: 0 is no choice.
    for (std::size_t i = 0; i < choices.size(); ++i) {
        AppendMenuW(menu, MF_STRING, i + 1, lexivane::win32::Wide(choices[i].label));
    }
    const UINT chosen = static_cast<UINT>(TrackPopupMenu(
        menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, At.x, At.y, 0, MainForm, nullptr));
    DestroyMenu(menu);
    if (chosen >= 1 && chosen <= choices.size()) Core.Copy(choices[chosen - 1]);
}
