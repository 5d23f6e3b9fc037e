// The window's sizes, fonts and colours, in pixels at 96 dots per inch
// (a face scales them by the system's DPI). Both faces lay the window out
// and draw the grid from these.
#pragma once

#include <cstdint>

namespace lexivane::form {

struct Extent {
    int width;
    int height;
};

inline constexpr Extent InitialClientSize{366, 463};
inline constexpr Extent MinimumOuterSize{230, 150};

// A rectangle on the screen: its top left corner and its size.
struct Place {
    int left;
    int top;
    int width;
    int height;
};

// Where the window first opens, as its outer (framed) rectangle, all in the
// same pixels (a face scales the sizes first): the initial client area plus
// `frame` (the outer size less the client's), cut down to `area`, the
// screen less its task bars, so that a large scale on a small screen does
// not push the banner and the status bar off it; never smaller than
// `minimumOuter`. Centred in `area`; where even the minimum does not fit, at
// its top left, so that the title and the banner stay on the screen.
constexpr Place FirstWindowPlace(Extent initialClient, Extent frame, Place area,
                                 Extent minimumOuter) {
    const auto fitted = [](int wanted, int room, int minimum) {
        const int cut = wanted < room ? wanted : room;
        return cut > minimum ? cut : minimum;
    };
    const auto centred = [](int start, int room, int size) {
        return room > size ? start + (room - size) / 2 : start;
    };
    const int width = fitted(initialClient.width + frame.width, area.width, minimumOuter.width);
    const int height =
        fitted(initialClient.height + frame.height, area.height, minimumOuter.height);
    return {centred(area.left, area.width, width), centred(area.top, area.height, height), width,
            height};
}
inline constexpr int TopPanelHeight = 50;
// The banner is never narrower than its picture: a narrow window cuts it off
// at the right.
inline constexpr Extent BannerSize{366, 50};
inline constexpr Extent ToolButtonSize{39, 38};
inline constexpr int ToolBarBorder = 2;
inline constexpr Extent ImageSize{32, 32};
inline constexpr int EditWordHeight = 32;
inline constexpr int StatusBarHeight = 20;

// Font heights: the form's and the cells' dialog font, the word box's bold
// one.
inline constexpr int FormFontHeight = 11;
inline constexpr int EditWordFontHeight = 19;

// The result grid.
inline constexpr int DefaultRowHeight = 20;
inline constexpr int InitialKeyWidth = 0;
inline constexpr int InitialValueWidth = 360;
// The value column is kept at the client width less the key column less this.
inline constexpr int ValueColumnSlack = 2;
constexpr int ValueColumnWidth(int clientWidth, int keyWidth) {
    return clientWidth - keyWidth - ValueColumnSlack > 0 ? clientWidth - keyWidth - ValueColumnSlack
                                                         : 0;
}
inline constexpr int GridLineWidth = 0;
// Room beside the widest headword in the key column.
inline constexpr int KeyColumnPadding = 10;
// A cell's text starts this far in from its left edge; a row is this much
// taller than its text. The text is wrapped, measured and drawn in one
// rectangle, the cell less this indent, and only the cell clips it. Drawn in
// the extent its measure returns instead, the text loses letters: where one
// word is wider than the column that extent is wider too, and the lines,
// wrapped again at it, run past the column; and a last glyph whose ink
// reaches past its advance is cut at the extent's edge.
inline constexpr int TextIndent = 3;
inline constexpr int RowPadding = 3;

// Row bands as 0x00BBGGRR: white, and red 242, green 244, blue 255.
inline constexpr uint32_t EvenRowColour = 0x00FFFFFF;
inline constexpr uint32_t OddRowColour = 0x00FFF4F2;
constexpr uint32_t RowBandColour(int row) { return row % 2 == 0 ? EvenRowColour : OddRowColour; }

// A row's height once its cell of `column` has been measured as needing
// `needed` pixels, where its headword needs `keyNeeded`. The translation
// (column 1) sets the row to the taller of the two; the headword (column 0)
// only raises it. So a second paint changes nothing and the grid goes idle.
constexpr int RowHeightAfterDrawing(int column, int current, int needed, int keyNeeded) {
    if (column == 1) return needed > keyNeeded ? needed : keyNeeded;
    return current < needed ? needed : current;
}

// Whether a cell cuts its text off, so that its tooltip shows the whole
// text: `text` is the extent the text needs as drawn (the headword on one
// line, the translation wrapped at the cell's width less `indent`), set in
// from the cell's left edge by `indent`.
constexpr bool CellCutsTextOff(Extent cell, Extent text, int indent) {
    return indent + text.width > cell.width || text.height > cell.height;
}

}  // namespace lexivane::form
