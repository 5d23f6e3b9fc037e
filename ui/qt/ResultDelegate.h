// Paints the result grid's cells through the window's cell-drawing handler,
// so that the window decides every pixel of a cell (the grid draws nothing
// of its own). Without a handler the standard look is used.
#pragma once

#include <QStyledItemDelegate>
#include <functional>

class ResultDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    using DrawCellHandler =
        std::function<void(QPainter& canvas, int column, int row, const QRect& rect)>;

    explicit ResultDelegate(QObject* parent = nullptr);

    void SetDrawCell(DrawCellHandler handler);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  private:
    DrawCellHandler DrawCell;
};
