// See GridGeometry.h.
#include "GridGeometry.h"

#include <algorithm>

#include "FormMetrics.h"

namespace lexivane::win32 {

void GridGeometry::SetRowCount(int rows) {
    heights.resize(static_cast<std::size_t>(std::max(rows, 0)), defaultHeight);
    SetTop(top);
}

bool GridGeometry::SetRowHeight(int row, int height) {
    if (row < 0 || row >= RowCount() || heights[static_cast<std::size_t>(row)] == height) {
        return false;
    }
    heights[static_cast<std::size_t>(row)] = height;
    return true;
}

void GridGeometry::SetClientSize(int width, int height) {
    clientWidth = width;
    clientHeight = height;
    FitValueColumn();
    SetTop(top);
}

void GridGeometry::SetColumnWidths(int key, int value) {
    keyWidth = std::max(0, key);
    valueWidth = std::max(0, value);
    FitValueColumn();
}

void GridGeometry::FitValueColumn() { valueWidth = form::ValueColumnWidth(clientWidth, keyWidth); }

int GridGeometry::ColumnAt(int x) const {
    if (x < 0) return -1;
    if (x < keyWidth) return 0;
    return x < keyWidth + valueWidth ? 1 : -1;
}

bool GridGeometry::SetTop(int row) {
    const int clamped = std::clamp(row, 0, std::max(LastTop(), 0));
    if (clamped == top) return false;
    top = clamped;
    return true;
}

int GridGeometry::PageFrom(int first) const {
    int used = 0;
    int count = 0;
    for (int row = std::max(first, 0); row < RowCount() && used + RowHeight(row) <= clientHeight;
         ++row) {
        used += RowHeight(row);
        ++count;
    }
    return std::max(count, 1);
}

int GridGeometry::LastTop() const {
    int used = 0;
    int first = RowCount();
    while (first > 0 && used + RowHeight(first - 1) <= clientHeight) used += RowHeight(--first);
    return std::min(first, RowCount() - 1);
}

int GridGeometry::RowAt(int y) const {
    if (y < 0) return -1;
    for (int row = top, bottom = 0; row < RowCount(); ++row) {
        bottom += RowHeight(row);
        if (y < bottom) return row;
    }
    return -1;
}

bool GridGeometry::ScrollIntoView(int row) {
    if (row < 0 || row >= RowCount()) return false;
    if (row < top) return SetTop(row);
    // The lowest top that still shows the row whole.
    int used = RowHeight(row);
    int first = row;
    while (first > top && used + RowHeight(first - 1) <= clientHeight) used += RowHeight(--first);
    if (used > clientHeight || first > top) return SetTop(first);
    return false;
}

CellBox GridGeometry::CellRect(int column, int row) const {
    int y = 0;
    for (int above = top; above < row; ++above) y += RowHeight(above);
    const int x = column == 0 ? 0 : keyWidth;
    return CellBox{x, y, x + ColumnWidth(column), y + RowHeight(row)};
}

}  // namespace lexivane::win32
