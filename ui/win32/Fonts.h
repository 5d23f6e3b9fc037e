// The window's fonts, at a height given in pixels at 96 DPI. The form (its
// status bar, and the canvas the headwords are measured on) and the word box
// name the face "MS Sans Serif", which the system maps to its registered
// substitute; the grid's cells are drawn in the dialog face "MS Shell Dlg 2",
// mapped the same way.
#pragma once

#include "Dpi.h"
#include "WindowsHeaders.h"

namespace lexivane::win32 {

HFONT CreateFormFont(int heightAt96, bool bold, Dpi dpi);
HFONT CreateDialogFont(int heightAt96, bool bold, Dpi dpi);

}  // namespace lexivane::win32
