// See GridGeometry.h.
#include "GridGeometry.h"

#include <algorithm>

#include "FormMetrics.h"

namespace lexivane::win32 {

void GridGeometry::SetRowCount(int rows) {
    Heights.resize(static_cast<std::size_t>(std::max(rows, 0)), DefaultHeight);
    // With fewer rows the old top may lie past the last one allowed.
    SetTop(FTop);
}

bool GridGeometry::SetRowHeight(int row, int height) {
    if (row < 0 || row >= RowCount() || Heights[static_cast<std::size_t>(row)] == height) {
        return false;
    }
    Heights[static_cast<std::size_t>(row)] = height;
    return true;
}

void GridGeometry::SetClientSize(int width, int height) {
    FClientWidth = width;
    FClientHeight = height;
    FitValueColumn();
    // A taller client area fits more rows above the last, which lowers LastTop().
    SetTop(FTop);
}

void GridGeometry::SetColumnWidths(int key, int value) {
    KeyWidth = std::max(0, key);
    ValueWidth = std::max(0, value);
    FitValueColumn();
}

void GridGeometry::FitValueColumn() { ValueWidth = form::ValueColumnWidth(FClientWidth, KeyWidth); }

int GridGeometry::ColumnAt(int x) const {
    if (x < 0) return -1;
    if (x < KeyWidth) return 0;
    // Right edges are exclusive: with widths 100 and 200, x = 99 is column 0, 100 is column 1 and
    // 300 is outside.
    return x < KeyWidth + ValueWidth ? 1 : -1;
}

bool GridGeometry::SetTop(int row) {
    // Without rows LastTop() is -1, and std::clamp must not get an upper bound below its lower
    // one.
    const int clamped = std::clamp(row, 0, std::max(LastTop(), 0));
    if (clamped == FTop) return false;
    FTop = clamped;
    return true;
}

int GridGeometry::PageFrom(int first) const {
    int used = 0;
    int count = 0;
    for (int row = std::max(first, 0); row < RowCount() && used + RowHeight(row) <= FClientHeight;
         ++row) {
        used += RowHeight(row);
        ++count;
    }
    // A row taller than the client area still counts, so paging by this number moves on.
    return std::max(count, 1);
}

int GridGeometry::LastTop() const {
    int used = 0;
    int first = RowCount();
    while (first > 0 && used + RowHeight(first - 1) <= FClientHeight) used += RowHeight(--first);
    // Heights 20, 20, 30, 40 in a client height of 75 give row 2, as 40 + 30 fits and 20 more does
    // not. If even the last row is too tall, the loop never steps and the last row is the answer.
    return std::min(first, RowCount() - 1);
}

int GridGeometry::RowAt(int y) const {
    if (y < 0) return -1;
    for (int row = FTop, bottom = 0; row < RowCount(); ++row) {
        bottom += RowHeight(row);
        if (y < bottom) return row;
    }
    return -1;
}

bool GridGeometry::ScrollIntoView(int row) {
    if (row < 0 || row >= RowCount()) return false;
    if (row < FTop) return SetTop(row);
    // The lowest top that still shows the row whole.
    int used = RowHeight(row);
    int first = row;
    while (first > FTop && used + RowHeight(first - 1) <= FClientHeight) used += RowHeight(--first);
    // If the climb reached the current top and everything fits, the row is already whole in view.
    if (used > FClientHeight || first > FTop) return SetTop(first);
    return false;
}

CellBox GridGeometry::CellRect(int column, int row) const {
    int y = 0;
    // Sums from the top row down, so the result holds only for rows at or below the top.
    for (int above = FTop; above < row; ++above) y += RowHeight(above);
    const int x = column == 0 ? 0 : KeyWidth;
    return CellBox{x, y, x + ColumnWidth(column), y + RowHeight(row)};
}

}  // namespace lexivane::win32
