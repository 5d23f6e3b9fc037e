// See DrawText.h. The text is first turned into what is shown (mnemonic
// prefixes taken out, the characters they mark remembered for underlining),
// then cut into paragraphs at line breaks, and each paragraph is laid out
// with QTextLayout, line by line at the font's height.
#include "DrawText.h"

#include <QFontMetrics>
#include <QList>
#include <QPainter>
#include <QTextLayout>
#include <cmath>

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

}  // namespace

int DrawText(QPainter& canvas, const QString& text, QRect& rect, unsigned format) {
    const bool singleLine = (format & DrawTextFormat::SingleLine) != 0;
    const bool wrap = !singleLine && (format & DrawTextFormat::WordBreak) != 0;
    const ShownText shown = WithoutMnemonics(text, singleLine);
    const QList<Paragraph> paragraphs =
        singleLine ? QList<Paragraph>{{0, shown.text.size()}} : ParagraphsOf(shown.text);
    const int lineHeight = QFontMetrics(canvas.font(), canvas.device()).height();

    QList<QTextLayout*> layouts;
    int height = 0;
    qreal widest = 0;
    for (const Paragraph& paragraph : paragraphs) {
        auto* layout = new QTextLayout(shown.text.mid(paragraph.start, paragraph.length),
                                       canvas.font(), canvas.device());
        layout->setFormats(UnderlinesIn(shown, paragraph));
        height = LayOut(*layout, wrap, rect.width(), lineHeight, height, widest);
        layouts.append(layout);
    }

    if (format & DrawTextFormat::CalcRect) {
        rect.setWidth(static_cast<int>(std::ceil(widest)));
        rect.setHeight(height);
    } else {
        canvas.save();
        canvas.setClipRect(rect, Qt::IntersectClip);
        for (QTextLayout* layout : layouts) layout->draw(&canvas, rect.topLeft());
        canvas.restore();
    }
    qDeleteAll(layouts);
    return height;
}
