// See EdgeSnapRule.h.
#include "EdgeSnapRule.h"

#include <cstdlib>

#ifdef _WIN32
#include "WindowsHeaders.h"
#endif

namespace lexivane {
namespace {

// The new start of a span [start, end) inside [low, high).
int SnapSpan(int start, int end, int low, int high, int distance) {
    // The test takes in both sides and the limit itself: with low 0 and distance 10, a start of
    // -10 or 10 gives 0, while 11 goes on to the end test.
    if (std::abs(start - low) <= distance) return low;
    // The end lands on high and the start follows by the length, so the size is kept: 705 to 1005
    // against a high of 1000 starts at 700.
    if (std::abs(end - high) <= distance) return high - (end - start);
    return start;
}

}  // namespace

EdgeRect SnapToWorkArea(const EdgeRect& frame, const EdgeRect& workArea, int distance) {
    const int left = SnapSpan(frame.left, frame.right, workArea.left, workArea.right, distance);
    const int top = SnapSpan(frame.top, frame.bottom, workArea.top, workArea.bottom, distance);
    return {left, top, left + (frame.right - frame.left), top + (frame.bottom - frame.top)};
}

#ifdef _WIN32

bool SnapMovingRect(void* rect) {
    RECT* moving = static_cast<RECT*>(rect);
    MONITORINFO monitor{};
    // GetMonitorInfoW fails unless the size is filled in first; on failure the moving rectangle is
    // left untouched.
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromRect(moving, MONITOR_DEFAULTTONEAREST), &monitor)) {
        return false;
    }
    const RECT& work = monitor.rcWork;
    const EdgeRect snapped =
        SnapToWorkArea({moving->left, moving->top, moving->right, moving->bottom},
                       {work.left, work.top, work.right, work.bottom});
    *moving = RECT{snapped.left, snapped.top, snapped.right, snapped.bottom};
    return true;
}

#endif

}  // namespace lexivane
