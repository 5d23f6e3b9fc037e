// See CellText.h.
#include "CellText.h"

#include "FormMetrics.h"
#include "WideText.h"

namespace lexivane::win32 {

namespace {

// Measures and draws cell text. Column 0 stays on one line and other columns wrap at words;
// CellTextExtent and DrawCellText share these flags and the indent of CellTextRect, so the extent
// matches what is drawn.
UINT DrawFlags(int column) { return column == 0 ? DT_SINGLELINE : DT_WORDBREAK; }

RECT Measured(HDC canvas, const std::u16string& text, const RECT& cell, UINT flags, Dpi scale) {
    RECT extent = CellTextRect(cell, scale);
    // DT_CALCRECT draws nothing and only adjusts extent, using the font selected into canvas.
    DrawTextW(canvas, Wide(text), static_cast<int>(text.size()), &extent, DT_CALCRECT | flags);
    return extent;
}

}  // namespace

RECT CellTextRect(const RECT& cell, Dpi scale) {
    RECT text = cell;
    text.left += scale(form::TextIndent);
    return text;
}

// Wraps whatever the column. The cell's own height does not count: text 32 high with a scaled
// padding of 4 gives 36.
int CellTextHeight(HDC canvas, const std::u16string& text, const RECT& cell, Dpi scale) {
    const RECT extent = Measured(canvas, text, cell, DT_WORDBREAK, scale);
    return extent.bottom - extent.top + scale(form::RowPadding);
}

RECT CellTextExtent(HDC canvas, const std::u16string& text, const RECT& cell, int column,
                    Dpi scale) {
    return Measured(canvas, text, cell, DrawFlags(column), scale);
}

void DrawCellText(HDC canvas, const std::u16string& text, const RECT& cell, int column, Dpi scale) {
    RECT area = CellTextRect(cell, scale);
    DrawTextW(canvas, Wide(text), static_cast<int>(text.size()), &area, DrawFlags(column));
}

}  // namespace lexivane::win32
