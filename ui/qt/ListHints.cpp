// TMainForm's hints in and around the result list: the word box's cue,
// the text on the list's empty area that says why nothing is listed (the
// form core decides which), and the whole text of a cell that is cut off,
// as its tooltip.
#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>

#include "FormTexts.h"
#include "MainFrm.h"
#include "ResultGrid.h"

void TMainForm::CreateHints() {
    EditWord->setPlaceholderText(QString::fromStdU16String(lexivane::WordCue));
    EditWord->setAccessibleDescription(
        tr("Lists the headwords that begin with the letters typed. Down: to the results"));
    SetEmptyListHint(FCore.EmptyListHint());
}

void TMainForm::SetEmptyListHint(const std::u16string& text) {
    const QString hint = QString::fromStdU16String(text);
    VList->SetEmptyText(hint);
    const QString keys =
        tr("Escape: back to the word. Ctrl+C: copy the row. The context menu copies a part.");
    VList->setAccessibleDescription(hint.isEmpty() ? keys : hint + QStringLiteral(". ") + keys);
}

bool TMainForm::VListToolTip(const QHelpEvent& help) {
    const QModelIndex cell = VList->indexAt(help.pos());
    const QString text = cell.isValid() ? VListCutOffText(cell.column(), cell.row()) : QString();
    if (text.isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(help.globalPos(), text, VList->viewport(), VList->visualRect(cell));
    }
    return true;
}
