// See ResultDelegate.h.
#include "ResultDelegate.h"

#include <QPainter>

// Hands each cell to the window's drawing handler, or to the standard painting while no handler is
// set.
ResultDelegate::ResultDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void ResultDelegate::SetDrawCell(DrawCellHandler handler) { DrawCell = std::move(handler); }

void ResultDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const {
    if (!DrawCell) return QStyledItemDelegate::paint(painter, option, index);
    // The view paints its cells with one painter, so a pen, font or clip set by the handler must
    // not reach the next cell.
    painter->save();
    DrawCell(*painter, index.column(), index.row(), option.rect);
    painter->restore();
}
