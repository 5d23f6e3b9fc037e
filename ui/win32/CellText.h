// A grid cell's text as it is laid out: wrapped, measured and drawn in one
// rectangle, the cell less its indent (see form::TextIndent for why), with
// the font selected into the canvas.
#pragma once

#include <string>

#include "Dpi.h"
#include "WindowsHeaders.h"

namespace lexivane::win32 {

// Where the text of `cell` is wrapped and drawn.
RECT CellTextRect(const RECT& cell, Dpi scale);

// The row height the text needs: its lines wrapped at the text rectangle's
// width, and the row's padding.
int CellTextHeight(HDC canvas, const std::u16string& text, const RECT& cell, Dpi scale);

// The extent of the text as it is drawn in column `column`: the headword
// (column 0) on one line, the translation wrapped.
RECT CellTextExtent(HDC canvas, const std::u16string& text, const RECT& cell, int column,
                    Dpi scale);

// Draws the text as CellTextExtent lays it out, clipped to the cell.
void DrawCellText(HDC canvas, const std::u16string& text, const RECT& cell, int column, Dpi scale);

}  // namespace lexivane::win32
