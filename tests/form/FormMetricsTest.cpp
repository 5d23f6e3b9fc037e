// The rules both windows take from FormMetrics.h: the window's first place
// on the screen (the initial size at a scale, cut down to a small screen's
// work area, never below the minimum, centred), a row's height as its cells
// are painted, and when a cell cuts its text off.
#include <gtest/gtest.h>

#include "FormMetrics.h"

namespace lexivane::form {
namespace {

Extent Scaled(Extent size, double scale) {
    return {static_cast<int>(size.width * scale + 0.5),
            static_cast<int>(size.height * scale + 0.5)};
}

TEST(FormMetricsTest, FirstPlaceFitsTheWorkAreaAtEveryScale) {
    // A 1280 x 800 screen with a 40-pixel task bar at the bottom, and the
    // frame of a window with a title bar at each scale.
    const Place workArea{0, 0, 1280, 760};
    const struct {
        double scale;
        Extent frame;
        Place area;
        Place expected;
    } cases[] = {
        {1.0, {16, 39}, workArea, {449, 129, 382, 502}},
        {1.5, {20, 52}, workArea, {355, 6, 569, 747}},
        {2.0, {24, 62}, workArea, {262, 0, 756, 760}},
        // A second monitor to the right, its task bar at the top.
        {2.0, {24, 62}, {1280, 30, 1024, 738}, {1414, 30, 756, 738}},
        // Qt scales the screen instead: 1280 x 800 at 2 is 640 x 400.
        {1.0, {0, 0}, {0, 0, 640, 400}, {137, 0, 366, 400}},
        // Smaller than the minimum: the minimum, at the area's top left.
        {1.0, {16, 39}, {0, 0, 200, 100}, {0, 0, 230, 150}},
        {2.0, {24, 62}, {10, 20, 300, 200}, {10, 20, 460, 300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "scale " << c.scale << ", area " << c.area.width << " x " << c.area.height);
        const Place place = FirstWindowPlace(Scaled(InitialClientSize, c.scale), c.frame, c.area,
                                             Scaled(MinimumOuterSize, c.scale));
        EXPECT_EQ(place.left, c.expected.left);
        EXPECT_EQ(place.top, c.expected.top);
        EXPECT_EQ(place.width, c.expected.width);
        EXPECT_EQ(place.height, c.expected.height);
    }
}

// Painted left to right, a row settles at the taller of its two cells
// after one paint, and a second paint changes nothing.
TEST(FormMetricsTest, RowHeightSettlesAtTheTallerCell) {
    const struct {
        int key;
        int value;
        int settled;
    } cases[] = {{23, 59, 59}, {59, 23, 59}, {23, 23, 23}};
    for (const auto& c : cases) {
        int height = DefaultRowHeight;
        for (int paint = 0; paint < 2; ++paint) {
            height = RowHeightAfterDrawing(0, height, c.key, c.key);
            height = RowHeightAfterDrawing(1, height, c.value, c.key);
            EXPECT_EQ(height, c.settled) << c.key << "/" << c.value << " paint " << paint;
        }
    }
}

TEST(FormMetricsTest, ACellCutsOffTextWiderOrTallerThanItsRoom) {
    const struct {
        Extent text;
        bool cutOff;
    } cases[] = {
        {{97, 20}, false},  // 3 + 97 fills the 100 pixels exactly
        {{98, 20}, true},
        {{50, 21}, true},
        {{0, 0}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CellCutsTextOff({100, 20}, c.text, TextIndent), c.cutOff)
            << c.text.width << "x" << c.text.height;
    }
}

}  // namespace
}  // namespace lexivane::form
