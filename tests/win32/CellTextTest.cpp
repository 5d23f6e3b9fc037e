// A grid cell's text drawn as the window draws it, into a bitmap in this
// process, with the window's cell fonts at 96 DPI: what the clipped draw
// leaves must be all of the text (nothing cut off at the right), and all of
// it inside the cell, also when the last word ends at the column's edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CellText.h"
#include "Fonts.h"
#include "FormMetrics.h"
#include "PixelCanvas.h"

using namespace lexivane;
using namespace lexivane::win32;
using namespace lexivane::win32::testing;

namespace {

constexpr int Height = 200;
// The cell is drawn this far in from the bitmap's edges, so ink that runs
// past the cell lands in the bitmap.
constexpr int Margin = 20;

// Draws into a white bitmap and reads it back.
class Canvas {
  public:
    explicit Canvas(int width) : pixels(width, Height) {
        RECT all{0, 0, width, Height};
        FillRect(Dc(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        SetBkMode(Dc(), TRANSPARENT);
        SetTextColor(Dc(), RGB(0, 0, 0));
    }

    HDC Dc() const { return pixels.Dc(); }
    // The columns that hold ink, as a string of '#' and '.'.
    std::string InkColumns() const {
        const int width = pixels.Width();
        const uint32_t* all = pixels.Pixels();
        std::string columns(width, '.');
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < width; ++x) {
                if ((all[y * width + x] & 0xFFFFFF) != 0xFFFFFF) columns[x] = '#';
            }
        }
        return columns;
    }

  private:
    PixelCanvas pixels;
};

}  // namespace

// The words whose last letter went missing, at the end of a line and of
// wrapped text; in the window's fonts, and in an italic face whose last
// glyph reaches past its advance, as some faces' glyphs do.
TEST(CellText, LastLetterIsDrawnWhole) {
    const Dpi scale{USER_DEFAULT_SCREEN_DPI};
    struct Font {
        int column;
        HFONT font;
        bool windowsOwn;
    };
    const Font fonts[] = {
        {0, CreateDialogFont(form::FormFontHeight, true, scale), true},
        {1, CreateDialogFont(form::FormFontHeight, false, scale), true},
        {1,
         CreateFontW(-scale(form::FormFontHeight), 0, 0, 0, FW_NORMAL, TRUE, FALSE, FALSE,
                     DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, L"MS Shell Dlg 2"),
         false},
    };
    const std::u16string texts[] = {
        u"podlike fruit",
        u"changing shape",
        u"running",
        u"internet",
        u"fuggire",
        u"a long narrow podlike fruit of a leguminous plant",
        u"the act of running; the trip of a vehicle from start to its end while running",
        u"fuga; correre; colpire; fuggire",
    };
    for (const Font& font : fonts) {
        for (const std::u16string& text : texts) {
            Canvas probe(400);
            SelectObject(probe.Dc(), font.font);
            const RECT wide{0, 0, 400, Height};
            // From the narrowest cell that cuts off no word (a headword is
            // never wrapped) to a little past the one at whose edge the
            // text ends on one line.
            const int fit = CellTextExtent(probe.Dc(), text, wide, font.column, scale).right;
            int narrowest = fit;
            if (font.column == 1) {
                narrowest = 0;
                for (std::size_t start = 0; start < text.size();) {
                    const std::size_t end = std::min(text.find(u' ', start), text.size());
                    const std::u16string word = text.substr(start, end - start);
                    narrowest = std::max<int>(
                        narrowest, CellTextExtent(probe.Dc(), word, wide, 0, scale).right);
                    start = end + 1;
                }
            }
            for (int cellWidth = narrowest; cellWidth <= fit + 4; ++cellWidth) {
                SCOPED_TRACE(std::string(text.begin(), text.end()) + ", column " +
                             std::to_string(font.column) + (font.windowsOwn ? "" : ", italic") +
                             ", cell width " + std::to_string(cellWidth));
                const RECT cell{Margin, Margin, Margin + cellWidth, Height - Margin};
                const int bitmapWidth = cellWidth + 2 * Margin;
                // As the window draws it, clipped to the cell.
                Canvas drawn(bitmapWidth);
                SelectObject(drawn.Dc(), font.font);
                DrawCellText(drawn.Dc(), text, cell, font.column, scale);
                // The same lines, unclipped.
                Canvas whole(bitmapWidth);
                SelectObject(whole.Dc(), font.font);
                RECT area = CellTextRect(cell, scale);
                DrawTextW(whole.Dc(), reinterpret_cast<const wchar_t*>(text.c_str()),
                          static_cast<int>(text.size()), &area,
                          (font.column == 0 ? DT_SINGLELINE : DT_WORDBREAK) | DT_NOCLIP);
                const std::string ink = whole.InkColumns();
                const bool inside = ink.find('#', cell.right) == std::string::npos;
                if (font.windowsOwn) {
                    EXPECT_TRUE(inside) << "ink past the cell";
                }
                if (inside) {
                    EXPECT_EQ(drawn.InkColumns(), ink);
                }
            }
        }
    }
    for (const Font& font : fonts) DeleteObject(font.font);
}
