// Where the Win32 result grid's rows and columns lie: each shown row's
// height, the first row in view (the top), the client area and the column
// widths, and what follows from them (which row is at a point, how many rows
// fill a page, the top that shows a row whole). It makes no Windows call, so
// it is tested on every platform. Rows scroll whole rows at a time: the top
// is a row, never a pixel offset.
#pragma once

#include <vector>

namespace lexivane::win32 {

// A rectangle in the grid's client area; right and bottom are exclusive.
struct CellBox {
    int left;
    int top;
    int right;
    int bottom;
};

class GridGeometry {
  public:
    explicit GridGeometry(int defaultRowHeight) : defaultHeight(defaultRowHeight) {}

    // Rows: as many as the grid shows. Rows kept keep their heights; new
    // ones start at the default height.
    void SetRowCount(int rows);
    int RowCount() const { return static_cast<int>(heights.size()); }
    int RowHeight(int row) const { return heights[static_cast<std::size_t>(row)]; }
    // False when the height was already that (or the row is not shown).
    bool SetRowHeight(int row, int height);

    void SetClientSize(int width, int height);
    int ClientWidth() const { return clientWidth; }
    int ClientHeight() const { return clientHeight; }

    // The key column's width sticks; the value column is kept at
    // form::ValueColumnWidth of the client width.
    void SetColumnWidths(int key, int value);
    int ColumnWidth(int column) const { return column == 0 ? keyWidth : valueWidth; }
    // The column at x; -1 left or right of the columns.
    int ColumnAt(int x) const;

    int Top() const { return top; }
    // Sets the top, kept between the first row and LastTop(); false when it
    // did not change.
    bool SetTop(int row);
    // Rows wholly in view from `first` down, at least one.
    int PageFrom(int first) const;
    // The top that shows the last row, with as many rows above it as fit.
    int LastTop() const;
    // The row at y from the client area's top; -1 below the rows.
    int RowAt(int y) const;
    // The lowest top that shows `row` whole (or its top, when it is taller
    // than the client area); false when the top did not change.
    bool ScrollIntoView(int row);
    // The cell's rectangle, measured from the top row's top.
    CellBox CellRect(int column, int row) const;

  private:
    void FitValueColumn();

    int defaultHeight;
    std::vector<int> heights;
    int clientWidth = 0;
    int clientHeight = 0;
    int keyWidth = 0;
    int valueWidth = 0;
    int top = 0;
};

}  // namespace lexivane::win32
