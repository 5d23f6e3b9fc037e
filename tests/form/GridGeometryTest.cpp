// Where the Win32 result grid's rows lie: pages, the last top, the row at a
// point, scrolling a row into view and the cells' rectangles, on rows of
// mixed heights. No window is needed, so this runs everywhere.
#include <gtest/gtest.h>

#include "GridGeometry.h"

namespace lexivane::win32 {
namespace {

// Ten rows of 20 pixels but row 3 (50) and row 8 (70), in a client area
// 300 wide and 100 high; key column 80.
GridGeometry MixedRows() {
    GridGeometry grid(20);
    grid.SetClientSize(300, 100);
    grid.SetRowCount(10);
    grid.SetRowHeight(3, 50);
    grid.SetRowHeight(8, 70);
    grid.SetColumnWidths(80, 0);
    return grid;
}

TEST(GridGeometryTest, NewRowsTakeTheDefaultHeightAndKeptOnesKeepTheirs) {
    GridGeometry grid = MixedRows();
    EXPECT_FALSE(grid.SetRowHeight(3, 50));
    EXPECT_FALSE(grid.SetRowHeight(10, 50));
    grid.SetRowCount(1);
    grid.SetRowCount(3);
    EXPECT_EQ(grid.RowHeight(0), 20);
    EXPECT_EQ(grid.RowHeight(2), 20);
}

TEST(GridGeometryTest, ValueColumnTakesTheRestLessTheSlack) {
    GridGeometry grid = MixedRows();
    EXPECT_EQ(grid.ColumnWidth(1), 300 - 80 - 2);
    grid.SetClientSize(50, 100);
    EXPECT_EQ(grid.ColumnWidth(1), 0);
    EXPECT_EQ(grid.ColumnAt(-1), -1);
    EXPECT_EQ(grid.ColumnAt(79), 0);
    grid.SetClientSize(300, 100);
    EXPECT_EQ(grid.ColumnAt(80), 1);
    EXPECT_EQ(grid.ColumnAt(297), 1);
    EXPECT_EQ(grid.ColumnAt(298), -1);
}

TEST(GridGeometryTest, PagesAndTheLastTopCountWholeRows) {
    GridGeometry grid = MixedRows();
    EXPECT_EQ(grid.PageFrom(0), 3);  // 20 + 20 + 20; row 3 would not fit whole
    EXPECT_EQ(grid.PageFrom(3), 3);  // 50 + 20 + 20
    EXPECT_EQ(grid.PageFrom(8), 2);  // 70 + 20
    EXPECT_EQ(grid.LastTop(), 8);
    grid.SetClientSize(300, 10);  // no row fits: still a page of one
    EXPECT_EQ(grid.PageFrom(0), 1);
    EXPECT_EQ(grid.LastTop(), 9);
}

TEST(GridGeometryTest, TopStaysBetweenTheFirstRowAndTheLastTop) {
    GridGeometry grid = MixedRows();
    EXPECT_FALSE(grid.SetTop(-5));
    EXPECT_EQ(grid.Top(), 0);
    EXPECT_TRUE(grid.SetTop(50));
    EXPECT_EQ(grid.Top(), 8);
    grid.SetRowCount(2);
    EXPECT_EQ(grid.Top(), 0);
}

TEST(GridGeometryTest, RowAtAPointCountsFromTheTop) {
    GridGeometry grid = MixedRows();
    grid.SetTop(2);
    const struct {
        int y;
        int row;
    } cases[] = {{-1, -1}, {0, 2}, {19, 2}, {20, 3}, {69, 3}, {70, 4}, {400, -1}};
    for (const auto& c : cases) EXPECT_EQ(grid.RowAt(c.y), c.row) << c.y;
}

TEST(GridGeometryTest, ScrollingIntoViewMovesTheTopOnlyAsFarAsNeeded) {
    GridGeometry grid = MixedRows();
    EXPECT_FALSE(grid.ScrollIntoView(2));  // already whole in view
    EXPECT_TRUE(grid.ScrollIntoView(3));
    EXPECT_EQ(grid.Top(), 1);  // rows 1 to 3 take 90 of the 100 pixels
    EXPECT_TRUE(grid.ScrollIntoView(8));
    EXPECT_EQ(grid.Top(), 7);
    EXPECT_TRUE(grid.ScrollIntoView(0));
    EXPECT_EQ(grid.Top(), 0);
    EXPECT_FALSE(grid.ScrollIntoView(10));
    grid.SetClientSize(300, 40);  // row 8 is taller than the client area
    EXPECT_TRUE(grid.ScrollIntoView(8));
    EXPECT_EQ(grid.Top(), 8);
}

TEST(GridGeometryTest, CellRectanglesFollowTheRowsAboveThem) {
    GridGeometry grid = MixedRows();
    grid.SetTop(2);
    const CellBox key = grid.CellRect(0, 4);
    EXPECT_EQ(key.left, 0);
    EXPECT_EQ(key.top, 70);
    EXPECT_EQ(key.right, 80);
    EXPECT_EQ(key.bottom, 90);
    const CellBox value = grid.CellRect(1, 3);
    EXPECT_EQ(value.left, 80);
    EXPECT_EQ(value.top, 20);
    EXPECT_EQ(value.right, 80 + 218);
    EXPECT_EQ(value.bottom, 70);
}

}  // namespace
}  // namespace lexivane::win32
