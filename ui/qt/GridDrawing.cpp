// TMainForm's drawing of the result grid's cells: rows banded white and pale
// blue, the headword bold on one line, the translation word-wrapped, and each
// row grown or shrunk to its text as it is painted. Only the rows on screen
// are ever measured, so a long list costs no more to show than a short one.
// A row settles at the taller of its two cells: column 1 sets it to the
// taller of the two, column 0 only raises it, so a second paint finds nothing
// to change and the grid goes idle.
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>

#include "DialogFont.h"
#include "DrawText.h"
#include "MainFrm.h"
#include "ResultGrid.h"

namespace {

const QColor EvenRowColour(0xFF, 0xFF, 0xFF);
const QColor OddRowColour(0xF2, 0xF4, 0xFF);
constexpr int TextIndent = 3;
constexpr int RowPadding = 3;

// The cells always use the dialog font, whatever the grid's own font; the
// headword column takes the word box's style.
QFont CellFont(int column, const QFont& wordBoxFont) {
    QFont font = DialogFont(TMainForm::FormFontHeight);
    if (column != 0) return font;
    font.setBold(wordBoxFont.bold());
    font.setItalic(wordBoxFont.italic());
    font.setUnderline(wordBoxFont.underline());
    font.setStrikeOut(wordBoxFont.strikeOut());
    return font;
}

// The window-text colour, unless a dark colour scheme makes it too light to
// read on the fixed pale bands.
QColor TextColour(const QPalette& palette) {
    const QColor text = palette.color(QPalette::WindowText);
    return text.lightness() < 128 ? text : QColor(Qt::black);
}

// Measures text wrapped into cell less the indent, leaving in textRect the extent
// that the text is then drawn in; returns the row height the text needs.
int MeasureCell(QPainter& canvas, const QString& text, const QRect& cell, QRect& textRect) {
    textRect = cell.adjusted(TextIndent, 0, 0, 0);
    DrawText(canvas, text, textRect, DrawTextFormat::CalcRect | DrawTextFormat::WordBreak);
    return textRect.height() + RowPadding;
}

// The height the row's headword needs, as column 0 will measure it.
int KeyCellHeight(QPainter& canvas, const ResultGrid& grid, const QFont& wordBoxFont, int row) {
    const QString key = grid.Rows()->Cell(0, row);
    if (key.isEmpty()) return 0;
    canvas.save();
    canvas.setFont(CellFont(0, wordBoxFont));
    QRect textRect;
    const int height = MeasureCell(canvas, key, QRect(0, 0, grid.columnWidth(0), 0), textRect);
    canvas.restore();
    return height;
}

// The grid repaints after every change of a height, so only a real change is
// made.
void SetRowHeight(ResultGrid& grid, int row, int height) {
    if (grid.rowHeight(row) != height) grid.setRowHeight(row, height);
}

}  // namespace

void TMainForm::VListDrawCell(QObject*, int ACol, int ARow, const QRect& Rect, QPainter& Canvas) {
    // A headword wider than its column must not spill into the translation.
    Canvas.setClipRect(Rect, Qt::IntersectClip);
    Canvas.fillRect(Rect, ARow % 2 == 0 ? EvenRowColour : OddRowColour);
    const QString Text = VList->Rows()->Cell(ACol, ARow);
    if (Text.isEmpty()) return;
    Canvas.setFont(CellFont(ACol, EditWord->font()));
    Canvas.setPen(TextColour(VList->palette()));
    QRect textRect;
    const int height = MeasureCell(Canvas, Text, Rect, textRect);
    if (ACol == 1) {
        SetRowHeight(*VList, ARow,
                     qMax(height, KeyCellHeight(Canvas, *VList, EditWord->font(), ARow)));
        // Wrapped again at a measured extent widened by one long word, the
        // lines would run past the column and be cut off; wrapped at the
        // column's own width they are the lines the row was measured for.
        textRect.setRight(Rect.right());
        DrawText(Canvas, Text, textRect, DrawTextFormat::WordBreak);
    } else {
        if (VList->rowHeight(ARow) < height) SetRowHeight(*VList, ARow, height);
        DrawText(Canvas, Text, textRect, DrawTextFormat::SingleLine);
    }
}

QString TMainForm::VListCutOffText(int ACol, int ARow) const {
    const QString Text = VList->Rows()->Cell(ACol, ARow);
    if (Text.isEmpty()) return QString();
    // Measured as drawn: the headword on one line, the translation wrapped
    // at its column and cut off by the row's height.
    QPixmap scratch(1, 1);
    QPainter Canvas(&scratch);
    Canvas.setFont(CellFont(ACol, EditWord->font()));
    const QRect Rect(0, 0, VList->columnWidth(ACol), VList->rowHeight(ARow));
    QRect textRect = Rect.adjusted(TextIndent, 0, 0, 0);
    const unsigned format = DrawTextFormat::CalcRect |
                            (ACol == 0 ? DrawTextFormat::SingleLine : DrawTextFormat::WordBreak);
    DrawText(Canvas, Text, textRect, format);
    const bool fits = textRect.right() <= Rect.right() && textRect.bottom() <= Rect.bottom();
    return fits ? QString() : Text;
}
