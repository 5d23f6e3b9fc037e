// See RowCopy.h. Also TMainForm's context menu of the result list, which
// copies the row under the pointer.
#include "RowCopy.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>

#include "MainFrm.h"
#include "ResultGrid.h"
#include "ResultModel.h"

QString RowText(const ResultModel& rows, int row, RowPart part) {
    if (row < 0 || row >= rows.Count()) return QString();
    switch (part) {
        case RowPart::Headword:
            return rows.Cell(0, row);
        case RowPart::Translation:
            return rows.Cell(1, row);
        case RowPart::Row:
            return rows.Cell(0, row) + QLatin1Char('\t') + rows.Cell(1, row);
    }
    return QString();
}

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
    const struct {
        QString text;
        RowPart part;
    } items[] = {
        {tr("Copy &headword"), RowPart::Headword},
        {tr("Copy &translation"), RowPart::Translation},
        {tr("Copy &row"), RowPart::Row},
    };
    for (const auto& item : items) {
        // The text is taken now: the list may change before a choice.
        const QString text = RowText(*VList->Rows(), row, item.part);
        connect(menu->addAction(item.text), &QAction::triggered, menu,
                [text] { CopyToClipboard(text); });
    }
    return menu;
}

void TMainForm::VListContextMenu(const QPoint& position) {
    QMenu* menu = VListMenuAt(position);
    if (!menu) return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(VList->viewport()->mapToGlobal(position));
}
