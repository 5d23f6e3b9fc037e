// The rows of the result grid: a headword in column 0 and its translation
// in column 1. Rows are kept in the order added, never sorted. Like the grid
// it stands for, an emptied list still shows one blank row, which keeps its
// place (and so its height) and becomes the first row added next. Cells can
// be edited in place; an edit changes only the shown row.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <QVector>

struct ResultRow {
    QString headword;
    QString translation;
};

class ResultModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit ResultModel(QObject* parent = nullptr);

    // Number of rows held (the blank row of an empty list is not one of
    // them).
    int Count() const;
    // Adds the rows in order as one insertion, so a view updates once.
    void AddRows(const QVector<ResultRow>& added);
    // Rows given as "key=value" text, split at the first "=": for rows
    // whose headword holds no "=".
    void Add(const QString& keyValue);
    void AddAll(const QStringList& keyValues);
    void Clear();
    // Text of a cell; "" outside the rows held.
    QString Cell(int column, int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    static ResultRow Split(const QString& keyValue);

    QVector<ResultRow> rows;
};
