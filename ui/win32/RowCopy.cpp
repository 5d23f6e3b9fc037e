// TMainForm's context menu of the result grid: copies the headword, the
// translation or the whole row (as the form core puts a row together) of
// the row the grid names.
#include <string>

#include "MainFrm.h"
#include "ResultGrid.h"

namespace {

enum RowCopyCommand : UINT { CopyHeadword = 1, CopyTranslation, CopyWholeRow };

}  // namespace

void TMainForm::VListContextMenu(int ARow, POINT At) {
    // The texts are taken now: the list may change before a choice.
    const std::u16string headword = VList->Cell(0, ARow);
    const std::u16string translation = VList->Cell(1, ARow);
    HMENU menu = CreatePopupMenu();
    if (!menu) return;
    AppendMenuW(menu, MF_STRING, CopyHeadword, L"Copy &headword");
    AppendMenuW(menu, MF_STRING, CopyTranslation, L"Copy &translation");
    AppendMenuW(menu, MF_STRING, CopyWholeRow, L"Copy &row");
    const UINT chosen = static_cast<UINT>(TrackPopupMenu(
        menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, At.x, At.y, 0, MainForm, nullptr));
    DestroyMenu(menu);
    switch (chosen) {
        case CopyHeadword:
            CopyText(headword);
            break;
        case CopyTranslation:
            CopyText(translation);
            break;
        case CopyWholeRow:
            Core.CopyRow(headword, translation);
            break;
    }
}
