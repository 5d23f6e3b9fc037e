// The toolbar: the nine buttons of ToolBarButtons.h, the two disabled
// pictures first, then the language buttons as one check group, each button
// a command of its place (ControlIds.h). Buttons wrap onto further rows when
// the toolbar is narrower than they are.
#pragma once

#include "Dpi.h"
#include "WindowsApi.h"

namespace lexivane::win32 {

HWND CreateToolBar(HWND parent, HINSTANCE instance, HIMAGELIST images, Dpi dpi);

// Places the toolbar at the given width and returns the height its rows of
// buttons take.
int PlaceToolBar(HWND toolBar, int left, int top, int width);

// The hint of a button's command, or null for none.
const wchar_t* ToolButtonHint(int command);

}  // namespace lexivane::win32
