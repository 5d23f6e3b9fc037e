// TMainForm's drawing of the result grid's cells: rows banded white and pale
// blue, the headword bold on one line, the translation word-wrapped, and each
// row grown or shrunk to its text as it is painted (by the rule of
// FormMetrics.h, under which a second paint changes nothing and the grid
// goes idle). Only the rows on screen are ever measured, so a long list costs
// no more to show than a short one.
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>

#include "DialogFont.h"
#include "DrawText.h"
#include "MainFrm.h"
#include "QtMetrics.h"
#include "ResultGrid.h"

namespace {

namespace form = lexivane::form;

// The cells always use the dialog font, whatever the grid's own font; the
// headword column takes the word box's style.
QFont CellFont(int column, const QFont& wordBoxFont) {
    QFont font = DialogFont(form::FormFontHeight);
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

// Where the text of a cell is wrapped, measured and drawn (see
// form::TextIndent).
QRect TextRect(const QRect& cell) { return cell.adjusted(form::TextIndent, 0, 0, 0); }

// The row height the text needs, wrapped in the cell's text rectangle.
int MeasureCell(QPainter& canvas, const QString& text, const QRect& cell) {
    QRect extent = TextRect(cell);
    DrawText(canvas, text, extent, DrawTextFormat::CalcRect | DrawTextFormat::WordBreak);
    return extent.height() + form::RowPadding;
}

// The height the row's headword needs, as column 0 will measure it.
int KeyCellHeight(QPainter& canvas, const ResultGrid& grid, const QFont& wordBoxFont, int row) {
    const QString key = grid.Rows()->Cell(0, row);
    if (key.isEmpty()) return 0;
    canvas.save();
    canvas.setFont(CellFont(0, wordBoxFont));
    const int height = MeasureCell(canvas, key, QRect(0, 0, grid.columnWidth(0), 0));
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
    Canvas.fillRect(Rect, ToQColor(form::RowBandColour(ARow)));
    const QString text = VList->Rows()->Cell(ACol, ARow);
    if (text.isEmpty()) return;
    Canvas.setFont(CellFont(ACol, EditWord->font()));
    Canvas.setPen(TextColour(VList->palette()));
    const int height = MeasureCell(Canvas, text, Rect);
    // Only the translation's rule needs the headword's height.
    const int keyHeight = ACol == 1 ? KeyCellHeight(Canvas, *VList, EditWord->font(), ARow) : 0;
    SetRowHeight(*VList, ARow,
                 form::RowHeightAfterDrawing(ACol, VList->rowHeight(ARow), height, keyHeight));
    QRect textRect = TextRect(Rect);
    DrawText(Canvas, text, textRect,
             ACol == 1 ? DrawTextFormat::WordBreak : DrawTextFormat::SingleLine);
}

QString TMainForm::VListCutOffText(int ACol, int ARow) const {
    const QString text = VList->Rows()->Cell(ACol, ARow);
    if (text.isEmpty()) return QString();
    // Measured as drawn: the headword on one line, the translation wrapped
    // at its column less the indent.
    QPixmap scratch(1, 1);
    QPainter canvas(&scratch);
    canvas.setFont(CellFont(ACol, EditWord->font()));
    const lexivane::form::Extent cell{VList->columnWidth(ACol), VList->rowHeight(ARow)};
    QRect textRect(0, 0, cell.width - lexivane::form::TextIndent, 0);
    const unsigned format = DrawTextFormat::CalcRect |
                            (ACol == 0 ? DrawTextFormat::SingleLine : DrawTextFormat::WordBreak);
    DrawText(canvas, text, textRect, format);
    return lexivane::form::CellCutsTextOff(cell, {textRect.width(), textRect.height()},
                                           lexivane::form::TextIndent)
               ? text
               : QString();
}
