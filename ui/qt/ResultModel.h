// The rows of the result grid as a Qt model: a headword in column 0 and its
// translation in column 1, kept by the rule both windows share
// (ResultRows.h: an emptied list still shows one blank row, which becomes
// the first row added next, so its height carries over). Cells can be edited
// in place; an edit changes only the shown row.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <vector>

#include "ResultRows.h"

class ResultModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit ResultModel(QObject* parent = nullptr);

    // Number of rows held (the blank row of an empty list is not one of
    // them).
    int Count() const { return Rows.Count(); }
    // Adds the rows in order as one insertion, so a view updates once.
    // Shared rows are shown where they lie; a cell's text becomes a QString
    // only when it is asked for, so only the rows in view are converted.
    void AddRows(lexivane::SharedRows added);
    void AddRows(const std::vector<lexivane::SearchRow>& added);
    void Clear();
    // Text of a cell; "" outside the rows held.
    QString Cell(int column, int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    lexivane::ResultRows Rows;
};
