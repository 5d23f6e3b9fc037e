// The banner and the toolbar's image list from the program's resources
// (ResourceIds.h), at the drawn scale nearest to the display's.
#pragma once

#include "Dpi.h"
#include "WindowsApi.h"

namespace lexivane::win32 {

// The scale, in percent, of the pictures drawn for this DPI.
int ImageScale(Dpi dpi);

// The eight 32 × 32 images (at 96 DPI) of ToolBarButtons.h, 32-bit with
// alpha; null when the resources are missing.
HIMAGELIST CreateToolImageList(HINSTANCE instance, Dpi dpi);

// The banner picture and its size in pixels; null when missing.
HBITMAP LoadBanner(HINSTANCE instance, Dpi dpi, SIZE& size);

}  // namespace lexivane::win32
