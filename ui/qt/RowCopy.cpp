// See RowCopy.h. Also TMainForm's context menu of the result list, which
// copies from the row under the pointer.
#include "RowCopy.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>

#include "MainFrm.h"
#include "ResultGrid.h"
#include "ResultModel.h"

void CopyToClipboard(const QString& text) {
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->setText(text);
    if (clipboard->supportsSelection()) clipboard->setText(text, QClipboard::Selection);
}

QMenu* TMainForm::VListMenuAt(const QPoint& position) {
    const int row = VList->indexAt(position).row();
    if (row < 0 || row >= VList->Rows()->Count()) return nullptr;
    auto* menu = new QMenu(VList);
    menu->setAccessibleName(tr("Copy"));
    // The texts are taken now: the list may change before a choice.
    const QString headword = VList->Rows()->Cell(0, row);
    const QString translation = VList->Rows()->Cell(1, row);
    connect(menu->addAction(tr("Copy &headword")), &QAction::triggered, menu,
            [headword] { CopyToClipboard(headword); });
    connect(menu->addAction(tr("Copy &translation")), &QAction::triggered, menu,
            [translation] { CopyToClipboard(translation); });
    connect(menu->addAction(tr("Copy &row")), &QAction::triggered, menu, [=, this] {
        Guarded([&] { core.CopyRow(headword.toStdU16String(), translation.toStdU16String()); });
    });
    return menu;
}

void TMainForm::VListContextMenu(const QPoint& position) {
    QMenu* menu = VListMenuAt(position);
    if (!menu) return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(VList->viewport()->mapToGlobal(position));
}
