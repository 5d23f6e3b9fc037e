// See Fonts.h.
#include "Fonts.h"

namespace lexivane::win32 {

namespace {

// The height is scaled from 96 DPI before use: 12 at 144 DPI asks for 18 pixels. The caller owns
// the font and frees it with DeleteObject, as TMainForm::CreateFonts does before making new ones.
HFONT CreateFaceFont(const wchar_t* face, int heightAt96, bool bold, Dpi dpi) {
    // A negative height asks for the character height, as "8 points" means.
    return CreateFontW(-dpi(heightAt96), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, face);
}

}  // namespace

Dpi SystemDpi() {
    HDC screen = GetDC(nullptr);
    const int dots = screen ? GetDeviceCaps(screen, LOGPIXELSY) : USER_DEFAULT_SCREEN_DPI;
    if (screen) ReleaseDC(nullptr, screen);
    // A zero here would scale every size in the window to nothing, so 96 stands in.
    return Dpi{dots > 0 ? dots : USER_DEFAULT_SCREEN_DPI};
}

HFONT CreateFormFont(int heightAt96, bool bold, Dpi dpi) {
    return CreateFaceFont(L"MS Sans Serif", heightAt96, bold, dpi);
}

HFONT CreateDialogFont(int heightAt96, bool bold, Dpi dpi) {
    return CreateFaceFont(L"MS Shell Dlg 2", heightAt96, bold, dpi);
}

}  // namespace lexivane::win32
