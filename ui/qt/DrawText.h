// A small text-drawing routine in the manner of the classic desktop's
// DrawText, which the grid's cells are drawn and measured with: text set at
// the top left of a rectangle, either on one line or word-wrapped at the
// rectangle's width, clipped to the rectangle. An ampersand marks the next
// character as a keyboard mnemonic (it is not drawn and that character is
// underlined; two ampersands draw one). Tabs are not expanded to tab stops
// (each takes one space's width). In the wrapped form a carriage return, a
// line feed or the pair of them breaks the line; on one line they take one
// space's width. A U+0000 is not drawn and takes no room. Every line is the
// font's height (ascent + descent) tall, with no leading between lines.
#pragma once

#include <QRect>
#include <QString>

class QPainter;

namespace DrawTextFormat {
constexpr unsigned WordBreak = 0x10;   // wrap between words at the width
constexpr unsigned SingleLine = 0x20;  // one line; line breaks do not break
constexpr unsigned CalcRect = 0x400;   // measure only: adjust rect, draw nothing
}  // namespace DrawTextFormat

// Draws text into rect in the painter's font and pen, or with CalcRect only
// measures it: rect's bottom moves to the last line and its right edge to the
// widest line (out beyond the width when one word is wider). Returns the
// height of the text.
int DrawText(QPainter& canvas, const QString& text, QRect& rect, unsigned format);
