// See EdgeSnap.h.
#include "EdgeSnap.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// QRect's right and bottom are the last pixel inside; EdgeRect's lie just
// outside.
lexivane::EdgeRect ToEdgeRect(const QRect& rect) {
    // Adding the width gives the outside edge: x 10 and width 100 make 110, where QRect::right()
    // would say 109.
    return {rect.x(), rect.y(), rect.x() + rect.width(), rect.y() + rect.height()};
}

}  // namespace

QPoint SnapToEdges(const QRect& frame, const QRect& workArea, int distance) {
    const lexivane::EdgeRect snapped =
        lexivane::SnapToWorkArea(ToEdgeRect(frame), ToEdgeRect(workArea), distance);
    // Only the corner is returned, so the frame's size plays no further part.
    return QPoint(snapped.left, snapped.top);
}

#ifdef Q_OS_WIN

bool SnapWhileMoving(void* message, qintptr* result) {
    const MSG* msg = static_cast<const MSG*>(message);
    if (msg->message != WM_MOVING) return false;
    // For WM_MOVING, lParam points to the drag rectangle, which Windows reads back, so changing it
    // in place moves the window.
    if (!lexivane::SnapMovingRect(reinterpret_cast<RECT*>(msg->lParam))) return false;
    *result = TRUE;
    return true;
}

#else

bool SnapWhileMoving(void*, qintptr*) { return false; }

#endif
