// Tests of the DrawText routine the grid's cells are drawn with: mnemonic
// ampersands, tabs, line breaks in the wrapped and the one-line forms, the
// measured extent of wrapped text and the clipping of a one-line draw.
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "DialogFont.h"
#include "DrawText.h"

namespace {

// Made once the application exists: the platform's fonts are known only then.
QFont Font() { return DialogFont(11); }

int LineHeight() { return QFontMetrics(Font()).height(); }

// The rectangle text measures to from a 400-pixel-wide one at the origin.
QRect Measured(const QString& text, unsigned format, int width = 400) {
    QImage image(1, 1, QImage::Format_RGB32);
    QPainter canvas(&image);
    canvas.setFont(Font());
    QRect rect(0, 0, width, 0);
    DrawText(canvas, text, rect, format | DrawTextFormat::CalcRect);
    return rect;
}

QImage Drawn(const QString& text, unsigned format, const QRect& rect, QSize size = {200, 60}) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter canvas(&image);
    canvas.setFont(Font());
    canvas.setPen(Qt::black);
    QRect into = rect;
    DrawText(canvas, text, into, format);
    return image;
}

// Whether any pixel of the rows [top, bottom) or columns [left, right) of the
// image is not white.
bool InkInRows(const QImage& image, int top, int bottom) {
    for (int y = qMax(0, top); y < qMin(bottom, image.height()); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255)) return true;
        }
    }
    return false;
}

bool InkInColumns(const QImage& image, int left, int right) {
    const QImage column = image.copy(left, 0, right - left, image.height());
    return InkInRows(column, 0, column.height());
}

}  // namespace

class DrawTextTest : public QObject {
    Q_OBJECT

  private slots:
    void AmpersandIsAMnemonicPrefix_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("prefix not drawn") << "salt &pepper"
                                          << "salt pepper";
        QTest::newRow("two draw one") << "salt && pepper"
                                      << "salt & pepper";
        QTest::newRow("three: one drawn, next underlined") << "a&&&b"
                                                           << "a&b";
        QTest::newRow("at the end") << "salt&"
                                    << "salt";
    }
    void AmpersandIsAMnemonicPrefix() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        // Layout and font metrics may round the width apart by a pixel; a
        // drawn or missing ampersand is several.
        const int expected = qCeil(QFontMetricsF(Font()).horizontalAdvance(shown));
        QVERIFY(qAbs(Measured(text, DrawTextFormat::WordBreak).width() - expected) <= 1);
        QVERIFY(qAbs(Measured(text, DrawTextFormat::SingleLine).width() - expected) <= 1);
    }

    void MnemonicCharacterIsUnderlined() {
        // Below the baseline and its descender, only an underline leaves ink.
        const QFontMetrics metrics(Font());
        const QRect rect(0, 0, 200, 60);
        const int belowText = metrics.height();
        for (unsigned format : {DrawTextFormat::WordBreak, DrawTextFormat::SingleLine}) {
            QVERIFY(!InkInRows(Drawn("x", format, rect), metrics.ascent() + 1, belowText + 4));
            QVERIFY(InkInRows(Drawn("&x", format, rect), metrics.ascent() + 1, belowText + 4));
            QVERIFY(!InkInRows(Drawn("&&x", format, rect), metrics.ascent() + 1, belowText + 4));
        }
    }

    void TabsAreNotExpanded() {
        const int space = Measured("a b", DrawTextFormat::WordBreak).width();
        QCOMPARE(Measured("a\tb", DrawTextFormat::WordBreak).width(), space);
        QCOMPARE(Measured("a\tb", DrawTextFormat::SingleLine).width(), space);
    }

    void LineBreaksBreakOnlyWrappedText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        QTest::newRow("CR LF is one break") << "one\r\ntwo" << 2;
        QTest::newRow("lone CR and lone LF") << "one\rtwo\nthree" << 3;
        QTest::newRow("empty line between") << "one\r\n\r\ntwo" << 3;
        QTest::newRow("LF CR is two breaks") << "one\n\rtwo" << 3;
        QTest::newRow("break at the end adds no line") << "one\r\n" << 1;
        QTest::newRow("U+0000 takes no room") << QString("one") + QChar(0) + "two" << 1;
    }
    void LineBreaksBreakOnlyWrappedText() {
        QFETCH(QString, text);
        QFETCH(int, lines);
        QCOMPARE(Measured(text, DrawTextFormat::WordBreak).height(), lines * LineHeight());
        QCOMPARE(Measured(text, DrawTextFormat::SingleLine).height(), LineHeight());
    }

    void NulIsNotDrawn() {
        const QString withNul = QString("one") + QChar(0) + "two";
        QCOMPARE(Measured(withNul, DrawTextFormat::WordBreak).width(),
                 Measured("onetwo", DrawTextFormat::WordBreak).width());
    }

    void WrappedTextMeasuresToItsWidestLine() {
        const QFontMetrics metrics(Font());
        const int word = metrics.horizontalAdvance("mmmm");
        // Two words do not fit side by side: each takes its own line, and the
        // extent narrows to one word.
        const QRect narrow = Measured("mmmm mmmm", DrawTextFormat::WordBreak, word + 4);
        QCOMPARE(narrow.height(), 2 * LineHeight());
        QCOMPARE(narrow.width(), word);
        // One word wider than the rectangle is not broken: the extent widens.
        const QRect wide = Measured("mmmmmmmm", DrawTextFormat::WordBreak, word);
        QCOMPARE(wide.height(), LineHeight());
        QVERIFY(wide.width() > word);
    }

    void DrawingIsClippedToTheRectangle() {
        const QRect rect(0, 0, 30, 40);
        const QString long_ = "mmmmmmmmmmmmmmmm mmmmmmmmmmmm";
        QVERIFY(!InkInColumns(Drawn(long_, DrawTextFormat::SingleLine, rect), 30, 200));
        QVERIFY(!InkInRows(Drawn("a\nb\nc\nd\ne\nf", DrawTextFormat::WordBreak, rect), 40, 60));
        QVERIFY(InkInColumns(Drawn(long_, DrawTextFormat::SingleLine, {0, 0, 200, 40}), 30, 200));
    }

    // Text is laid out once and kept; what it is kept by must tell apart
    // every layout that differs.
    void TextDrawnAgainIsLaidOutForItsWidthFontAndPlace() {
        const QFontMetrics metrics(Font());
        const int word = metrics.horizontalAdvance("mmmm");
        const QString text = "mmmm mmmm";
        QCOMPARE(Measured(text, DrawTextFormat::WordBreak).height(), LineHeight());
        QCOMPARE(Measured(text, DrawTextFormat::WordBreak, word + 4).height(), 2 * LineHeight());
        QCOMPARE(Measured(text, DrawTextFormat::WordBreak).height(), LineHeight());
        QCOMPARE(Measured(text, DrawTextFormat::SingleLine, word + 4).height(), LineHeight());

        QImage image(1, 1, QImage::Format_RGB32);
        QPainter canvas(&image);
        QFont bold = Font();
        bold.setBold(true);
        canvas.setFont(bold);
        QRect inBold(0, 0, 400, 0);
        DrawText(canvas, text, inBold, DrawTextFormat::CalcRect | DrawTextFormat::WordBreak);
        QVERIFY(qAbs(inBold.width() - qCeil(QFontMetricsF(bold).horizontalAdvance(text))) <= 1);
        QVERIFY(inBold.width() > Measured(text, DrawTextFormat::WordBreak).width());

        const QImage atLeft = Drawn(text, DrawTextFormat::SingleLine, {0, 0, 90, 40});
        const QImage atRight = Drawn(text, DrawTextFormat::SingleLine, {100, 0, 90, 40});
        QCOMPARE(Drawn(text, DrawTextFormat::SingleLine, {0, 0, 90, 40}), atLeft);
        QVERIFY(InkInColumns(atLeft, 0, 90) && !InkInColumns(atLeft, 100, 200));
        QVERIFY(InkInColumns(atRight, 100, 190) && !InkInColumns(atRight, 0, 100));
    }

    void MeasuringDrawsNothing() {
        QImage image(100, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter canvas(&image);
        canvas.setFont(Font());
        QRect rect(0, 0, 100, 40);
        DrawText(canvas, "word", rect, DrawTextFormat::CalcRect | DrawTextFormat::WordBreak);
        canvas.end();
        QVERIFY(!InkInRows(image, 0, 40));
    }
};

QTEST_MAIN(DrawTextTest)
#include "DrawTextTest.moc"
