// The wheel's deltas gathered into notches, as both grids step by them.
#include <gtest/gtest.h>

#include <vector>

#include "WheelNotches.h"

namespace lexivane {
namespace {

// The part of a notch left by one Add must carry into the next, so the order of deltas matters.
TEST(WheelNotchesTest, DeltasAddUpToWholeNotches) {
    const struct {
        const char* name;
        std::vector<int> deltas;
        std::vector<int> notches;
    } cases[] = {
        {"one notch each way", {-120, 120}, {-1, 1}},
        {"two notches at once", {-240}, {-2}},
        {"a touchpad's small steps", {-40, -40, -40, -40}, {0, 0, -1, 0}},
        {"a turn back cancels a part", {-60, 30, -90}, {0, 0, -1}},
        {"parts past a notch carry over", {100, 100, 40}, {0, 1, 1}},
    };
    for (const auto& c : cases) {
        // A fresh wheel for each case keeps leftovers apart. In the last case 100 gives 0, 200
        // gives 1 and leaves 80, and 80 + 40 gives 1.
        WheelNotches wheel;
        std::vector<int> notches;
        for (const int delta : c.deltas) notches.push_back(wheel.Add(delta));
        EXPECT_EQ(notches, c.notches) << c.name;
    }
}

}  // namespace
}  // namespace lexivane
