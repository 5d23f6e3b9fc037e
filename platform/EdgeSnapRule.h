// The rule that snaps the window to the edges of the screen's work area
// while it is moved, without Qt: each edge of the moving frame within
// SnapDistance pixels of the same edge of the work area is pulled onto it
// (left and top win over right and bottom when both are near). The window
// wraps it for QRect and for the platform's "window is being moved"
// message.
#pragma once

namespace lexivane {

inline constexpr int SnapDistance = 10;

// A rectangle as Windows keeps one: right and bottom lie just outside.
struct EdgeRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const EdgeRect&) const = default;
};

// Where `frame` goes: the same size, moved by the rule.
EdgeRect SnapToWorkArea(const EdgeRect& frame, const EdgeRect& workArea,
                        int distance = SnapDistance);

#ifdef _WIN32
// Adjusts the RECT of a WM_MOVING message in place against the work area
// of the monitor nearest to it; false when that monitor cannot be asked.
bool SnapMovingRect(void* rect);
#endif

}  // namespace lexivane
