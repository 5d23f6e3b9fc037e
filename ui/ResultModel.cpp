// See ResultModel.h.
#include "ResultModel.h"

// Holds key and value pairs for a table view and presents one blank, editable row when it holds
// none. The view is therefore told of at least one row at all times, and filling or emptying that
// first row is signalled as a data change, while only the rows after it are inserted or removed.
// Adding one string goes through the same path as adding many.
ResultModel::ResultModel(QObject* parent) : QAbstractTableModel(parent) {}

int ResultModel::Count() const { return static_cast<int>(rows.size()); }

ResultModel::Row ResultModel::Split(const QString& keyValue) {
    // Only the first equals sign splits: "a=b=c" gives key "a" and value "b=c". Without one, the
    // whole text is the key and the value is empty.
    const qsizetype split = keyValue.indexOf(QLatin1Char('='));
    return Row{keyValue.left(split < 0 ? keyValue.size() : split),
               split < 0 ? QString() : keyValue.mid(split + 1)};
}

void ResultModel::Add(const QString& keyValue) { AddAll(QStringList{keyValue}); }

void ResultModel::AddAll(const QStringList& keyValues) {
    if (keyValues.isEmpty()) return;
    qsizetype next = 0;
    if (rows.isEmpty()) {
        // The blank row becomes the first row: same place, same height.
        rows.append(Split(keyValues[next++]));
        emit dataChanged(index(0, 0), index(0, 1));
        // With a single string nothing is left to insert, and the range below would end before it
        // starts.
        if (next == keyValues.size()) return;
    }
    // Three strings added to an empty model: the first took the blank row, so `first` is 1 and
    // rows 1 to 2 are inserted.
    const int first = Count();
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(keyValues.size() - next) - 1);
    for (; next < keyValues.size(); ++next) rows.append(Split(keyValues[next]));
    endInsertRows();
}

void ResultModel::Clear() {
    if (rows.isEmpty()) return;
    // Row 0 stays in the view as the blank row, so of five rows only 1 to 4 are announced as
    // removed.
    if (rows.size() > 1) {
        beginRemoveRows(QModelIndex(), 1, Count() - 1);
        rows.resize(1);
        endRemoveRows();
    }
    rows.clear();
    emit dataChanged(index(0, 0), index(0, 1));
}

QString ResultModel::Cell(int column, int row) const {
    // The blank row lands here too: it is row 0 while Count() is 0, so it reads as empty text.
    if (row < 0 || row >= Count()) return QString();
    return column == 0 ? rows[row].key : column == 1 ? rows[row].value : QString();
}

int ResultModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells in a table have no children.
    return parent.isValid() ? 0 : qMax(1, Count());
}

int ResultModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant ResultModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return QVariant();
    return Cell(index.column(), index.row());
}

bool ResultModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    if (rows.isEmpty()) rows.append(Row{});  // typing into the blank row fills it
    Row& row = rows[index.row()];
    (index.column() == 0 ? row.key : row.value) = value.toString();
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags ResultModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}
