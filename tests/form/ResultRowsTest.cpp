// The rows both result grids show: the blank row of an emptied list, which
// the next rows fill, and cells edited in place.
#include <gtest/gtest.h>

#include <memory>

#include "ResultRows.h"

namespace lexivane {
namespace {

TEST(ResultRowsTest, AnEmptiedListShowsOneBlankRowThatTheNextRowFills) {
    ResultRows rows;
    EXPECT_EQ(rows.Count(), 0);
    EXPECT_EQ(rows.Shown(), 1);
    rows.Add({{u"house", u"Haus"}, {u"houses", u"Häuser"}});
    EXPECT_EQ(rows.Count(), 2);
    EXPECT_EQ(rows.Shown(), 2);
    EXPECT_EQ(rows.Cell(0, 0), u"house");
    EXPECT_EQ(rows.Cell(1, 1), u"Häuser");
    rows.Clear();
    EXPECT_EQ(rows.Count(), 0);
    EXPECT_EQ(rows.Shown(), 1);
    EXPECT_EQ(rows.Cell(0, 0), u"");
    rows.Add(std::vector<SearchRow>{});
    EXPECT_EQ(rows.Shown(), 1);
    rows.Add({{u"go", u"gehen"}});
    rows.Add({{u"go on", u"weitermachen"}});
    EXPECT_EQ(rows.Count(), 2);
    EXPECT_EQ(rows.Cell(0, 1), u"go on");
    for (const auto& [column, row] : {std::pair{0, -1}, {0, 2}, {-1, 0}, {2, 0}}) {
        EXPECT_EQ(rows.Cell(column, row), u"") << column << "," << row;
    }
}

TEST(ResultRowsTest, EditingChangesOnlyTheShownCell) {
    ResultRows rows;
    rows.SetCell(1, 0, u"typed");  // into the blank row: now a row
    EXPECT_EQ(rows.Count(), 1);
    EXPECT_EQ(rows.Cell(1, 0), u"typed");
    rows.Clear();
    rows.Add({{u"a", u"ein"}});
    rows.SetCell(0, 0, u"b");
    rows.SetCell(0, 5, u"nowhere");
    EXPECT_EQ(rows.Cell(0, 0), u"b");
    EXPECT_EQ(rows.Count(), 1);
}

TEST(ResultRowsTest, ListedRowsAreShownWhereTheyLieAndEditsLeaveThemAlone) {
    const auto found = std::make_shared<const std::vector<SearchRow>>(
        std::vector<SearchRow>{{u"a", u"ein"}, {u"b", u"be"}});
    ResultRows rows;
    rows.Add(found);
    EXPECT_EQ(&rows.Cell(1, 1), &(*found)[1].second);
    rows.SetCell(1, 1, u"edited");
    EXPECT_EQ(rows.Cell(1, 1), u"edited");
    EXPECT_EQ(rows.Cell(0, 1), u"b");
    EXPECT_EQ((*found)[1].second, u"be");
    // Rows added after them follow the edited row.
    rows.Add({{u"c", u"ce"}});
    EXPECT_EQ(rows.Count(), 3);
    EXPECT_EQ(rows.Cell(1, 1), u"edited");
    EXPECT_EQ(rows.Cell(0, 2), u"c");
    rows.Clear();
    EXPECT_EQ(rows.Cell(1, 1), u"");
    EXPECT_EQ((*found)[1].second, u"be");
}

}  // namespace
}  // namespace lexivane
