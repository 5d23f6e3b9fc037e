// The pictures linked into the Windows program through its resource script:
// raw 32-bit pixels, blue-green-red-alpha, top row first, drawn from the
// SVGs in ui/images at build time at three scales (100, 150 and 200 %). The
// banner is drawn on white; the toolbar images keep their alpha.
#pragma once

namespace lexivane::win32 {

inline constexpr int ImageScales[] = {100, 150, 200};

// Resource IDs: base + 20 × the scale's place in ImageScales; the toolbar
// image of index i (ToolBarButtons.h) is ToolImageResource + i.
inline constexpr int BannerResource = 500;
inline constexpr int ToolImageResource = 501;
inline constexpr int ResourcesPerScale = 20;

}  // namespace lexivane::win32
