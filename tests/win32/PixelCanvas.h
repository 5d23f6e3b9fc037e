// A memory canvas of 32-bit pixels, top row first, to draw or copy the
// screen into and read the pixels back.
#pragma once

#include <cstdint>

#include "WindowsHeaders.h"

namespace lexivane::win32::testing {

class PixelCanvas {
  public:
    PixelCanvas(int width, int height) : width(width), height(height) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        dc = CreateCompatibleDC(nullptr);
        bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&pixels),
                                  nullptr, 0);
        old = SelectObject(dc, bitmap);
    }
    ~PixelCanvas() {
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    PixelCanvas(const PixelCanvas&) = delete;
    PixelCanvas& operator=(const PixelCanvas&) = delete;

    HDC Dc() const { return dc; }
    int Width() const { return width; }
    int Height() const { return height; }
    // The pixels, row by row, once what was drawn has landed.
    const uint32_t* Pixels() const {
        GdiFlush();
        return pixels;
    }

  private:
    int width;
    int height;
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ old = nullptr;
    uint32_t* pixels = nullptr;
};

}  // namespace lexivane::win32::testing
