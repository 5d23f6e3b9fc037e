// See ImageResources.h. The pixels are stored raw, so loading them needs no
// image decoder: they are copied into a top-down 32-bit DIB section, which
// the image list draws with its alpha and a static control shows as it is.
#include "ImageResources.h"

#include <cstdlib>
#include <cstring>
#include <iterator>

#include "FormMetrics.h"
#include "ResourceIds.h"

namespace lexivane::win32 {
namespace {

constexpr int ToolImageCount = 8;

std::size_t ScalePlace(Dpi dpi) {
    const int wanted = dpi(100);
    std::size_t best = 0;
    for (std::size_t i = 1; i < std::size(ImageScales); ++i) {
        if (std::abs(ImageScales[i] - wanted) < std::abs(ImageScales[best] - wanted)) best = i;
    }
    return best;
}

int Scaled(int pixels, int percent) { return pixels * percent / 100; }

// A resource of width × height pixels as a DIB section; null when it is
// missing or of another size.
HBITMAP LoadPixels(HINSTANCE instance, int id, int width, int height) {
    HRSRC found = FindResourceW(instance, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(10));
    if (!found) return nullptr;
    const DWORD size = SizeofResource(instance, found);
    HGLOBAL loaded = LoadResource(instance, found);
    const void* pixels = loaded ? LockResource(loaded) : nullptr;
    if (!pixels || size != static_cast<DWORD>(width) * height * 4) return nullptr;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap) std::memcpy(bits, pixels, size);
    return bitmap;
}

}  // namespace

int ImageScale(Dpi dpi) { return ImageScales[ScalePlace(dpi)]; }

HIMAGELIST CreateToolImageList(HINSTANCE instance, Dpi dpi) {
    const int percent = ImageScale(dpi);
    const int base = ToolImageResource + ResourcesPerScale * static_cast<int>(ScalePlace(dpi));
    const int width = Scaled(form::ImageSize.width, percent);
    const int height = Scaled(form::ImageSize.height, percent);
    HIMAGELIST list = ImageList_Create(width, height, ILC_COLOR32, ToolImageCount, 0);
    if (!list) return nullptr;
    for (int i = 0; i < ToolImageCount; ++i) {
        HBITMAP image = LoadPixels(instance, base + i, width, height);
        if (!image) {
            ImageList_Destroy(list);
            return nullptr;
        }
        ImageList_Add(list, image, nullptr);
        DeleteObject(image);
    }
    return list;
}

HBITMAP LoadBanner(HINSTANCE instance, Dpi dpi, SIZE& size) {
    const int percent = ImageScale(dpi);
    size.cx = Scaled(form::BannerSize.width, percent);
    size.cy = Scaled(form::BannerSize.height, percent);
    return LoadPixels(instance,
                      BannerResource + ResourcesPerScale * static_cast<int>(ScalePlace(dpi)),
                      size.cx, size.cy);
}

}  // namespace lexivane::win32
