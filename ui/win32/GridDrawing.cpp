// TMainForm's result grid: its handlers and what the form core asks of it.
// Each cell is drawn on its band colour, the headword bold on one line, the
// translation word-wrapped; drawing a cell settles its row's height by the
// rule of FormMetrics.h, so a second paint changes nothing.
#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "CellText.h"
#include "FormMetrics.h"
#include "MainFrm.h"
#include "ResultGrid.h"
#include "WideText.h"
#include "WidestHeadword.h"

using namespace lexivane;
using namespace lexivane::win32;

// The handlers keep a bare pointer to the form, so the form must outlive the grid's calls to them.
// Each one goes through Core.RunGuarded rather than calling the form or the core directly, and a
// new handler should do the same.
void TMainForm::ConnectGrid() {
    VList->OnDrawCell = [this](int column, int row, const RECT& cell, HDC canvas) {
        Core.RunGuarded([&] { VListDrawCell(column, row, cell, canvas); });
    };
    VList->OnMouseWheelDown = [this](bool& handled) {
        Core.RunGuarded([&] { VListMouseWheelDown(handled); });
    };
    VList->OnMouseWheelUp = [this](bool& handled) {
        Core.RunGuarded([&] { VListMouseWheelUp(handled); });
    };
    VList->OnEnter = [this](bool byKey) { Core.RunGuarded([&] { Core.VListEnter(byKey); }); };
    VList->OnExit = [this] { Core.RunGuarded([this] { Core.VListExit(); }); };
    VList->OnKeyMove = [this] { Core.RunGuarded([this] { Core.VListKeyMove(); }); };
    VList->OnClick = [this] { Core.RunGuarded([this] { Core.VListClick(); }); };
    VList->OnEscape = [this] { Core.RunGuarded([this] { Core.GridEscape(); }); };
    VList->OnCopy = [this](int row) { Core.RunGuarded([&] { Core.CopyRow(row); }); };
    VList->OnContextMenu = [this](int row, POINT at) {
        Core.RunGuarded([&] { VListContextMenu(row, at); });
    };
    VList->OnCutOffText = [this](int column, int row) {
        // Declared outside the guarded call so that there is a value to return even if that call
        // ends before assigning it. ResultGrid::ShowTip takes the empty string to mean no tip.
        std::u16string text;
        Core.RunGuarded([&] { text = VListCutOffText(column, row); });
        return text;
    };
}

// Fills the band, measures the text, settles the row's height, then draws. Measuring and drawing
// both use the font selected in the canvas at that moment, so the SelectObject calls must keep
// their places.
void TMainForm::VListDrawCell(int ACol, int ARow, const RECT& Rect, HDC Canvas) {
    HBRUSH band = CreateSolidBrush(form::RowBandColour(ARow));
    FillRect(Canvas, &Rect, band);
    DeleteObject(band);
    // An empty cell still gets its band, but returns before the height rule and so has no say in
    // the row's height.
    const std::u16string& text = VList->Cell(ACol, ARow);
    if (text.empty()) return;
    SelectObject(Canvas, ACol == 0 ? CellBoldFont : CellFont);
    SetTextColor(Canvas, GetSysColor(COLOR_WINDOWTEXT));
    SetBkMode(Canvas, TRANSPARENT);
    const int needed = CellTextHeight(Canvas, text, Rect, Scale);
    // For column 0 the text is the headword itself, so both heights are the same.
    int keyNeeded = needed;
    if (ACol == 1) {
        // The headword's height, as column 0 measured it.
        const std::u16string& key = VList->Cell(0, ARow);
        // A row without a headword asks for no height on its account.
        keyNeeded = 0;
        if (!key.empty()) {
            SelectObject(Canvas, CellBoldFont);
            // Only the width matters for wrapping, so a rectangle at the origin with no height
            // will do.
            keyNeeded = CellTextHeight(Canvas, key, RECT{0, 0, VList->ColumnWidth(0), 0}, Scale);
            // The translation is drawn further down and needs its own font back.
            SelectObject(Canvas, CellFont);
        }
    }
    VList->SetRowHeight(
        ARow, form::RowHeightAfterDrawing(ACol, VList->RowHeight(ARow), needed, keyNeeded));
    DrawCellText(Canvas, text, Rect, ACol, Scale);
}

// Lays the text out again off the paint path, in the column's width and the row's current height,
// and returns the whole text only if it does not fit. An empty result means there is nothing to
// show.
std::u16string TMainForm::VListCutOffText(int ACol, int ARow) const {
    const std::u16string& text = VList->Cell(ACol, ARow);
    if (text.empty()) return {};
    // Measured as drawn: the headword on one line, the translation wrapped
    // at its column less the indent.
    const form::Extent cell{VList->ColumnWidth(ACol), VList->RowHeight(ARow)};
    const RECT cellRect{0, 0, cell.width, cell.height};
    HDC canvas = GetDC(VList->Handle());
    HGDIOBJ old = SelectObject(canvas, ACol == 0 ? CellBoldFont : CellFont);
    const RECT textRect = CellTextExtent(canvas, text, cellRect, ACol, Scale);
    // The font must leave the canvas before release, since CreateFonts may delete it later.
    SelectObject(canvas, old);
    ReleaseDC(VList->Handle(), canvas);
    const form::Extent drawn{textRect.right - textRect.left, textRect.bottom - textRect.top};
    return form::CellCutsTextOff(cell, drawn, Scale(form::TextIndent)) ? text : std::u16string();
}

void TMainForm::ClearRows() { VList->Clear(); }

void TMainForm::AddRows(SharedRows rows) { VList->Add(std::move(rows)); }

// Measures in FormBoldFont on the form's own canvas, not in the font the grid's cells are drawn
// with.
HeadwordWidth TMainForm::WidestHeadword(const std::vector<SearchRow>& rows) const {
    HDC canvas = GetDC(MainForm);
    HGDIOBJ old = SelectObject(canvas, FormBoldFont);
    // Read for each search, as the font may change with the display's DPI.
    LatinAdvances advances{};
    INT widths[256] = {};
    // Fills the advances of character codes 0 to 255 in one call, so that not every headword needs
    // a measuring call of its own.
    if (GetCharWidth32W(canvas, 0, 255, widths)) {
        for (int c = 0; c < 256; ++c) advances[c] = widths[c];
    } else {
        // No estimates: every headword is measured.
        advances.fill(std::numeric_limits<double>::infinity());
    }
    const HeadwordWidth widest =
        FindWidestHeadword(rows, advances, [canvas](std::u16string_view key) {
            // The length is passed because a string_view need not end in a null. The cast holds
            // because wchar_t is 16 bits wide on Windows.
            SIZE extent{};
            GetTextExtentPoint32W(canvas, reinterpret_cast<const wchar_t*>(key.data()),
                                  static_cast<int>(key.size()), &extent);
            return static_cast<int>(extent.cx);
        });
    // Only now, as the measuring lambda above uses the canvas with the bold font in it.
    SelectObject(canvas, old);
    ReleaseDC(MainForm, canvas);
    return widest;
}

void TMainForm::SetKeyColumnWidth(int width) { VList->SetKeyColumnWidth(width); }

void TMainForm::SetEmptyListHint(const std::u16string& hint) {
    // The grid is handed the font's handle, so RescaleTo sets the text again after CreateFonts has
    // replaced CellFont.
    VList->SetEmptyText(hint, CellFont);
}

void TMainForm::ScrollGrid(GridScroll request) {
    WORD code = SB_TOP;
    switch (request) {
        case GridScroll::LineUp:
            code = SB_LINEUP;
            break;
        case GridScroll::LineDown:
            code = SB_LINEDOWN;
            break;
        case GridScroll::Top:
            code = SB_TOP;
            break;
        case GridScroll::Bottom:
            code = SB_BOTTOM;
            break;
    }
    // Sent as the message a scroll bar would send, so the grid's own scrolling code does the work,
    // and does it before this returns.
    SendMessageW(VList->Handle(), WM_VSCROLL, MAKEWPARAM(code, 0), 0);
}

void TMainForm::FocusFirstRow() { VList->FocusFirstRow(); }

void TMainForm::FocusRow(int row) { VList->FocusRow(row); }

void TMainForm::ShowCurrentRowCue(bool shown) { VList->ShowCurrentRowCue(shown); }
