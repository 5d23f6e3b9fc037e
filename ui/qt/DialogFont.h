// The platform's dialog font at a given character height in pixels. The
// window's fonts were designed as a classic 8-point dialog face; each
// platform's own default sans face stands in for it.
#pragma once

#include <QFont>

QFont DialogFont(int pixelHeight, bool bold = false);
