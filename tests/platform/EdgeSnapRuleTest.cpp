// The edge snapping rule on rectangles, and on Windows the WM_MOVING
// adjustment against the work area the system reports.
#include <gtest/gtest.h>

#include "EdgeSnapRule.h"

#ifdef _WIN32
#include "WindowsHeaders.h"
#endif

namespace lexivane {

void PrintTo(const EdgeRect& r, std::ostream* out) {
    *out << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}

namespace {

TEST(EdgeSnapRuleTest, EdgesNearTheWorkAreaArePulledOntoIt) {
    const EdgeRect work = {0, 30, 1000, 700};  // a task bar above
    const struct {
        EdgeRect frame;
        EdgeRect snapped;
    } cases[] = {
        {{100, 100, 400, 300}, {100, 100, 400, 300}},   // far from every edge
        {{10, 100, 310, 300}, {0, 100, 300, 300}},      // left, at the distance
        {{11, 100, 311, 300}, {11, 100, 311, 300}},     // left, one beyond
        {{-8, 38, 292, 238}, {0, 30, 300, 230}},        // left and top, from outside too
        {{695, 495, 995, 695}, {700, 500, 1000, 700}},  // right and bottom
        {{5, 100, 995, 300}, {0, 100, 990, 300}},       // both near: left wins
        {{100, 25, 400, 695}, {100, 30, 400, 700}},     // both near: top wins
    };
    for (const auto& c : cases) EXPECT_EQ(SnapToWorkArea(c.frame, work), c.snapped);
}

#ifdef _WIN32
TEST(EdgeSnapRuleTest, MovingRectSnapsToTheMonitorsWorkArea) {
    RECT work{};
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    RECT nearLeft{work.left + 6, work.top + 40, work.left + 206, work.top + 140};
    ASSERT_TRUE(SnapMovingRect(&nearLeft));
    EXPECT_EQ(nearLeft.left, work.left);
    EXPECT_EQ(nearLeft.right, work.left + 200);
    EXPECT_EQ(nearLeft.top, work.top + 40);

    RECT inside{work.left + 60, work.top + 40, work.left + 260, work.top + 140};
    const RECT before = inside;
    ASSERT_TRUE(SnapMovingRect(&inside));
    EXPECT_TRUE(EqualRect(&inside, &before));
}
#endif

}  // namespace
}  // namespace lexivane
