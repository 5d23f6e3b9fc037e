// See DrawText.h. The text is first turned into what is shown (mnemonic
// prefixes taken out, the characters they mark remembered for underlining),
// then cut into paragraphs at line breaks, and each paragraph is laid out
// with QTextLayout, line by line at the font's height.
//
// Laying text out (shaping it) is most of the cost of a cell, and the grid
// measures and draws the same cells again and again: twice as a row
// settles its height, and again after every keystroke for the rows that
// stay in view. So the laid-out text is kept, by its text, font, paint
// device resolution and wrapping width, and only text not laid out lately
// is laid out anew.
#include "DrawText.h"

#include <QCache>
#include <QFontMetrics>
#include <QHashFunctions>
#include <QList>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <cmath>
#include <memory>
#include <vector>

namespace {

struct ShownText {
    QString text;
    QList<qsizetype> underlined;  // positions in text
};

struct Paragraph {
    qsizetype start;
    qsizetype length;
};

bool IsLineBreak(QChar c) { return c == u'\r' || c == u'\n'; }

ShownText WithoutMnemonics(const QString& text, bool singleLine) {
    ShownText shown;
    shown.text.reserve(text.size());
    bool prefix = false;
    for (QChar c : text) {
        if (c == QChar::Null) continue;
        if (c == u'&' && !prefix) {
            prefix = true;
            continue;
        }
        if (prefix && c != u'&' && !IsLineBreak(c)) shown.underlined.append(shown.text.size());
        prefix = false;
        if (c == u'\t' || (singleLine && IsLineBreak(c))) c = u' ';
        shown.text.append(c);
    }
    return shown;
}

// CR, LF and CR LF each end a paragraph; a break at the very end adds no
// empty line.
QList<Paragraph> ParagraphsOf(const QString& text) {
    QList<Paragraph> paragraphs;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!IsLineBreak(text[i])) continue;
        paragraphs.append({start, i - start});
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < text.size() || paragraphs.isEmpty()) {
        paragraphs.append({start, text.size() - start});
    }
    return paragraphs;
}

QList<QTextLayout::FormatRange> UnderlinesIn(const ShownText& shown, const Paragraph& paragraph) {
    QList<QTextLayout::FormatRange> ranges;
    for (qsizetype at : shown.underlined) {
        if (at < paragraph.start || at >= paragraph.start + paragraph.length) continue;
        QTextLayout::FormatRange range;
        range.start = static_cast<int>(at - paragraph.start);
        range.length = 1;
        range.format.setFontUnderline(true);
        ranges.append(range);
    }
    return ranges;
}

// Lays one paragraph out from top; returns the top of the next paragraph
// and widens widest to the paragraph's widest line.
int LayOut(QTextLayout& layout, bool wrap, int width, int lineHeight, int top, qreal& widest) {
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrap ? qMax(0, width) : 1e6);
        line.setPosition(QPointF(0, top));
        widest = qMax(widest, line.naturalTextWidth());
        top += lineHeight;
    }
    layout.endLayout();
    return top;
}

// A text laid out as DrawText lays it out, ready to be drawn anywhere.
struct LaidOutText {
    std::vector<std::unique_ptr<QTextLayout>> paragraphs;
    int height = 0;
    qreal widest = 0;
};

// What a layout depends on. The width counts only when the text wraps.
struct LayoutKey {
    QString text;
    QString font;
    int dpiX;
    int dpiY;
    bool singleLine;
    bool wrap;
    int width;

    bool operator==(const LayoutKey&) const = default;
};

size_t qHash(const LayoutKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.text, key.font, key.dpiX, key.dpiY, key.singleLine, key.wrap,
                      key.width);
}

std::unique_ptr<LaidOutText> LayOutText(const QPainter& canvas, const QString& text,
                                        bool singleLine, bool wrap, int width) {
    const ShownText shown = WithoutMnemonics(text, singleLine);
    const QList<Paragraph> paragraphs =
        singleLine ? QList<Paragraph>{{0, shown.text.size()}} : ParagraphsOf(shown.text);
    const int lineHeight = QFontMetrics(canvas.font(), canvas.device()).height();
    auto laidOut = std::make_unique<LaidOutText>();
    for (const Paragraph& paragraph : paragraphs) {
        auto layout = std::make_unique<QTextLayout>(
            shown.text.mid(paragraph.start, paragraph.length), canvas.font(), canvas.device());
        layout->setFormats(UnderlinesIn(shown, paragraph));
        // Kept shaped for drawing: by default the glyphs go at endLayout.
        layout->setCacheEnabled(true);
        laidOut->height =
            LayOut(*layout, wrap, width, lineHeight, laidOut->height, laidOut->widest);
        laidOut->paragraphs.push_back(std::move(layout));
    }
    return laidOut;
}

// Counted in characters laid out: some screens of cells, a few MiB at most.
constexpr qsizetype KeptCharacters = 128 * 1024;

QCache<LayoutKey, LaidOutText>& KeptLayouts() {
    static QCache<LayoutKey, LaidOutText> kept(KeptCharacters);
    return kept;
}

}  // namespace

int DrawText(QPainter& canvas, const QString& text, QRect& rect, unsigned format) {
    const bool singleLine = (format & DrawTextFormat::SingleLine) != 0;
    const bool wrap = !singleLine && (format & DrawTextFormat::WordBreak) != 0;
    const QPaintDevice* device = canvas.device();
    LayoutKey key{text,
                  canvas.font().key(),
                  device ? device->logicalDpiX() : 0,
                  device ? device->logicalDpiY() : 0,
                  singleLine,
                  wrap,
                  wrap ? rect.width() : 0};
    std::unique_ptr<LaidOutText> fresh;
    const LaidOutText* laidOut = KeptLayouts().object(key);
    if (!laidOut) {
        fresh = LayOutText(canvas, text, singleLine, wrap, rect.width());
        laidOut = fresh.get();
    }

    if (format & DrawTextFormat::CalcRect) {
        rect.setWidth(static_cast<int>(std::ceil(laidOut->widest)));
        rect.setHeight(laidOut->height);
    } else {
        canvas.save();
        canvas.setClipRect(rect, Qt::IntersectClip);
        for (const auto& layout : laidOut->paragraphs) layout->draw(&canvas, rect.topLeft());
        canvas.restore();
    }
    const int height = laidOut->height;
    // Kept after use: a text too long to keep is dropped by the insertion.
    if (fresh) KeptLayouts().insert(std::move(key), fresh.release(), text.size() + 1);
    return height;
}
