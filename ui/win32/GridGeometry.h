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
    explicit GridGeometry(int defaultRowHeight) : DefaultHeight(defaultRowHeight) {}

    // Rows: as many as the grid shows. Rows kept keep their heights; new
    // ones start at the default height.
    void SetRowCount(int rows);
    int RowCount() const { return static_cast<int>(Heights.size()); }
    int RowHeight(int row) const { return Heights[static_cast<std::size_t>(row)]; }
    // False when the height was already that (or the row is not shown).
    bool SetRowHeight(int row, int height);

    void SetClientSize(int width, int height);
    int ClientWidth() const { return FClientWidth; }
    int ClientHeight() const { return FClientHeight; }

    // The key column's width sticks; the value column is kept at
    // form::ValueColumnWidth of the client width.
    void SetColumnWidths(int key, int value);
    int ColumnWidth(int column) const { return column == 0 ? KeyWidth : ValueWidth; }
    // The column at x; -1 left or right of the columns.
    int ColumnAt(int x) const;

    int Top() const { return FTop; }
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

    int DefaultHeight;
    std::vector<int> Heights;
    int FClientWidth = 0;
    int FClientHeight = 0;
    int KeyWidth = 0;
    int ValueWidth = 0;
    int FTop = 0;
};

}  // namespace lexivane::win32
