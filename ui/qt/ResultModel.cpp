// See ResultModel.h.
#include "ResultModel.h"

#include <memory>
#include <utility>

// Presents the stored rows to the view as a two-column table and turns each change of the store
// into the signals the view needs. An empty list still shows one blank row, so the first row added
// fills row 0 in place, and clearing blanks it again. Insertions and removals must be announced
// before the store changes and closed after it.
ResultModel::ResultModel(QObject* parent) : QAbstractTableModel(parent) {}

void ResultModel::AddRows(lexivane::SharedRows added) {
    if (!added || added->empty()) return;
    const bool fillsBlank = Rows.Count() == 0;
    const int first = Rows.Shown();
    // Adding 5 rows to an empty list announces rows 1 to 4 and reports row 0 as changed; adding 3
    // more announces rows 5 to 7.
    const int inserted = static_cast<int>(added->size()) - (fillsBlank ? 1 : 0);
    if (inserted > 0) beginInsertRows(QModelIndex(), first, first + inserted - 1);
    Rows.Add(std::move(added));
    if (inserted > 0) endInsertRows();
    if (fillsBlank) emit dataChanged(index(0, 0), index(0, 1));
}

void ResultModel::AddRows(const std::vector<lexivane::SearchRow>& added) {
    if (!added.empty()) AddRows(std::make_shared<const std::vector<lexivane::SearchRow>>(added));
}

void ResultModel::Clear() {
    if (Rows.Count() == 0) return;
    const int shown = Rows.Shown();
    // Row 0 stays as the blank row: of 5 rows, 1 to 4 are removed.
    if (shown > 1) beginRemoveRows(QModelIndex(), 1, shown - 1);
    Rows.Clear();
    if (shown > 1) endRemoveRows();
    emit dataChanged(index(0, 0), index(0, 1));
}

QString ResultModel::Cell(int column, int row) const {
    // The blank row has no stored row behind it and reads as empty text.
    if (row >= Count()) return QString();
    return QString::fromStdU16String(Rows.Cell(column, row));
}

int ResultModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Rows.Shown();
}

int ResultModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant ResultModel::data(const QModelIndex& index, int role) const {
    // Both roles give the same text, so an editor opens with what the cell holds.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return QVariant();
    return Cell(index.column(), index.row());
}

bool ResultModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    Rows.SetCell(index.column(), index.row(), value.toString().toStdU16String());
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags ResultModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}
