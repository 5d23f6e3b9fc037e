// See ResultModel.h.
#include "ResultModel.h"

ResultModel::ResultModel(QObject* parent) : QAbstractTableModel(parent) {}

int ResultModel::Count() const { return static_cast<int>(rows.size()); }

ResultRow ResultModel::Split(const QString& keyValue) {
    const qsizetype split = keyValue.indexOf(QLatin1Char('='));
    return ResultRow{keyValue.left(split < 0 ? keyValue.size() : split),
                     split < 0 ? QString() : keyValue.mid(split + 1)};
}

void ResultModel::Add(const QString& keyValue) { AddRows({Split(keyValue)}); }

void ResultModel::AddAll(const QStringList& keyValues) {
    QVector<ResultRow> added;
    added.reserve(keyValues.size());
    for (const QString& keyValue : keyValues) added.append(Split(keyValue));
    AddRows(added);
}

void ResultModel::AddRows(const QVector<ResultRow>& added) {
    if (added.isEmpty()) return;
    qsizetype next = 0;
    if (rows.isEmpty()) {
        // The blank row becomes the first row: same place, same height.
        rows.append(added[next++]);
        emit dataChanged(index(0, 0), index(0, 1));
        if (next == added.size()) return;
    }
    const int first = Count();
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(added.size() - next) - 1);
    rows.append(added.mid(next));
    endInsertRows();
}

void ResultModel::Clear() {
    if (rows.isEmpty()) return;
    if (rows.size() > 1) {
        beginRemoveRows(QModelIndex(), 1, Count() - 1);
        rows.resize(1);
        endRemoveRows();
    }
    rows.clear();
    emit dataChanged(index(0, 0), index(0, 1));
}

QString ResultModel::Cell(int column, int row) const {
    if (row < 0 || row >= Count()) return QString();
    return column == 0 ? rows[row].headword : column == 1 ? rows[row].translation : QString();
}

int ResultModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : qMax(1, Count());
}

int ResultModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant ResultModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return QVariant();
    return Cell(index.column(), index.row());
}

bool ResultModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    if (rows.isEmpty()) rows.append(ResultRow{});  // typing into the blank row fills it
    ResultRow& row = rows[index.row()];
    (index.column() == 0 ? row.headword : row.translation) = value.toString();
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags ResultModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}
