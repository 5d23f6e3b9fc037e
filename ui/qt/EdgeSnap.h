// Snapping the window to the edges of the screen's work area when it is
// moved to within a few pixels of them. A program can only do this where it
// places its own window while the user drags it: on Windows it adjusts the
// rectangle of each move. On Linux the window manager owns the drag and its
// own edge resistance or snapping applies instead.
#pragma once

#include <QPoint>
#include <QRect>

#include "EdgeSnapRule.h"

using lexivane::SnapDistance;

// Where a window frame moved to `frame` should go, by the rule of
// EdgeSnapRule.h.
QPoint SnapToEdges(const QRect& frame, const QRect& workArea, int distance = SnapDistance);

// Handles the platform's "window is being moved" message when there is one:
// returns true and sets *result when it adjusted the move. Elsewhere false.
bool SnapWhileMoving(void* message, qintptr* result);
