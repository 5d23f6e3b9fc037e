// See RowCopy.h. Also TMainForm's context menu of the result list, which
// copies from the row under the pointer.
#include "RowCopy.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>

#include "MainFrm.h"
#include "ResultGrid.h"

// Puts text on the clipboard and builds the result list's copy menu. VListContextMenu gets the
// menu from VListMenuAt, which makes one action for each choice the form core offers; an action
// hands its own copy of the choice back to the core.
void CopyToClipboard(const QString& text) {
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->setText(text);
    if (clipboard->supportsSelection()) clipboard->setText(text, QClipboard::Selection);
}

QMenu* TMainForm::VListMenuAt(const QPoint& position) {
    // Over no row, row() is -1, and the core is asked about that.
    const std::vector<lexivane::CopyChoice> choices =
        FCore.CopyMenu(VList->indexAt(position).row());
    if (choices.empty()) return nullptr;
    auto* menu = new QMenu(VList);
    menu->setAccessibleName(tr("Copy"));
    for (const lexivane::CopyChoice& choice : choices) {
        connect(menu->addAction(QString::fromStdU16String(choice.label)), &QAction::triggered, menu,
                [this, choice] { Guarded([&] { FCore.Copy(choice); }); });
    }
    return menu;
}

void TMainForm::VListContextMenu(const QPoint& position) {
    QMenu* menu = VListMenuAt(position);
    if (!menu) return;
    // popup returns at once, so the menu deletes itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(VList->viewport()->mapToGlobal(position));
}
