// The window's sizes are given at 96 dots per inch; this scales them to the
// display the window is on.
#pragma once

#include "WindowsHeaders.h"

namespace lexivane::win32 {

struct Dpi {
    int dotsPerInch = USER_DEFAULT_SCREEN_DPI;

    int operator()(int pixelsAt96) const {
        return MulDiv(pixelsAt96, dotsPerInch, USER_DEFAULT_SCREEN_DPI);
    }
};

// The system's DPI (the primary display's), as the window starts.
Dpi SystemDpi();

}  // namespace lexivane::win32
