// The window's fonts: the system's dialog face ("MS Shell Dlg 2", which
// the system maps to its registered substitute) at a height given in pixels
// at 96 DPI.
#pragma once

#include "Dpi.h"
#include "WindowsHeaders.h"

namespace lexivane::win32 {

HFONT CreateDialogFont(int heightAt96, bool bold, Dpi dpi);

}  // namespace lexivane::win32
