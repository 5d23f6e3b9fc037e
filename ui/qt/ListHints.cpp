// TMainForm's hints in and around the result list: the word box's
// placeholder, the text on the list's empty area that says why nothing is
// listed (no language chosen yet, or no definitions file in the data folder
// at all: the form core says which), and the whole text of a cell that is
// cut off, as its tooltip.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>

#include "MainFrm.h"
#include "ResultGrid.h"

void TMainForm::CreateHints() {
    EditWord->setPlaceholderText(tr("Type an English word"));
    EditWord->setAccessibleDescription(
        tr("Lists the headwords that begin with the letters typed. Down: to the results"));
    connect(LanguageGroup, &QButtonGroup::buttonToggled, this, [this] { UpdateEmptyHint(); });
}

QString TMainForm::EmptyListHint() const { return QString::fromStdU16String(core.EmptyListHint()); }

void TMainForm::UpdateEmptyHint() {
    const QString hint = EmptyListHint();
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
