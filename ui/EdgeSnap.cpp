// See EdgeSnap.h.
#include "EdgeSnap.h"

#include <cstdlib>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// The new start of a span [start, start + length) inside [low, high).
int SnapSpan(int start, int length, int low, int high, int distance) {
    // The low edge is tested first, so a span within reach of both ends settles at low.
    if (std::abs(start - low) <= distance) return low;
    // With high 1920 and distance 10, a span of 400 at 1515 ends at 1915, 5 short, so it starts at
    // 1520.
    if (std::abs(start + length - high) <= distance) return high - length;
    return start;
}

}  // namespace

QPoint SnapToEdges(const QRect& frame, const QRect& workArea, int distance) {
    // x() + width() gives the exclusive end that SnapSpan expects; QRect::right() would be one
    // pixel less.
    return QPoint(SnapSpan(frame.x(), frame.width(), workArea.x(),
                           workArea.x() + workArea.width(), distance),
                  SnapSpan(frame.y(), frame.height(), workArea.y(),
                           workArea.y() + workArea.height(), distance));
}

#ifdef Q_OS_WIN

bool SnapWhileMoving(void* message, qintptr* result) {
    const MSG* msg = static_cast<const MSG*>(message);
    if (msg->message != WM_MOVING) return false;
    RECT* moving = reinterpret_cast<RECT*>(msg->lParam);
    MONITORINFO monitor{};
    // GetMonitorInfoW fails unless cbSize is set before the call.
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromRect(moving, MONITOR_DEFAULTTONEAREST), &monitor)) {
        return false;
    }
    const RECT& work = monitor.rcWork;
    const QRect frame(moving->left, moving->top, moving->right - moving->left,
                      moving->bottom - moving->top);
    const QRect area(work.left, work.top, work.right - work.left, work.bottom - work.top);
    const QPoint snapped = SnapToEdges(frame, area);
    // WM_MOVING lets the handler edit the proposed rectangle in place; shifting both corners
    // equally keeps the window's size.
    OffsetRect(moving, snapped.x() - frame.x(), snapped.y() - frame.y());
    *result = TRUE;
    return true;
}

#else

bool SnapWhileMoving(void*, qintptr*) { return false; }

#endif
