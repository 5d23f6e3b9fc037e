// Tests of the window's drawing of the result grid: the row bands, row
// heights that follow the wrapped translation or, when taller, the headword,
// headwords kept on one line, line breaks and ampersands in translations,
// empty cells, and a grid that goes idle once its rows are measured, however
// many rows it holds.
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "DialogFont.h"
#include "FormMetrics.h"
#include "MainFrm.h"
#include "PaintCounter.h"
#include "ResultGrid.h"
#include "SampleRows.h"

namespace {

const QRgb White = qRgb(255, 255, 255);
const QRgb PaleBlue = qRgb(242, 244, 255);

int LineHeight(bool bold = false) {
    return QFontMetrics(DialogFont(lexivane::form::FormFontHeight, bold)).height();
}

// A word of x's as wide as fits into width, so that two of them do not.
QString WordFilling(int width) {
    const QFontMetrics metrics(DialogFont(lexivane::form::FormFontHeight));
    QString word = "x";
    while (metrics.horizontalAdvance(word + "x") <= width) word += "x";
    return word;
}

}  // namespace

class GridDrawingTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir settings;
    std::unique_ptr<TMainForm> form;
    ResultGrid* grid = nullptr;

    void ShowRows(const QStringList& rows, int keyWidth = 80) {
        grid->Rows()->AddRows(KeyValueRows(rows));
        grid->setColumnWidth(0, keyWidth);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    // Waits until the grid has painted and stopped painting.
    void WaitUntilIdle(PaintCounter& counter) {
        QTRY_VERIFY(counter.paints > 0);
        int before = -1;
        while (before != counter.paints) {
            before = counter.paints;
            QTest::qWait(100);
        }
    }

    // The text area of column 1 less the indent.
    int ValueTextWidth() const { return grid->columnWidth(1) - 3; }

    QImage Screen() const { return grid->viewport()->grab().toImage(); }

  private slots:
    void init() {
        TMainFormOptions options = SampleOptions();
        options.SettingsFile = settings.filePath("settings.ini");
        form = std::make_unique<TMainForm>(options);
        grid = form->VList;
    }
    void cleanup() { form.reset(); }

    void TranslationWrappedToThreeLinesMakesThreeLineHeightsPlusThree() {
        grid->setColumnWidth(0, 80);  // column 1's width follows once shown
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        const QString word = WordFilling(ValueTextWidth());
        ShowRows({"go=" + word + " " + word + " " + word, "went=ging"});
        QTRY_COMPARE(grid->rowHeight(0), 3 * LineHeight() + 3);
        QTRY_COMPARE(grid->rowHeight(1), LineHeight() + 3);  // smaller than the default
    }

    void WordWiderThanTheColumnLeavesTheOtherLinesAsMeasured() {
        grid->setColumnWidth(0, 80);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        const QString word = WordFilling(ValueTextWidth());
        const QString wide = WordFilling(2 * ValueTextWidth());
        ShowRows({"go=" + wide + " " + word + " " + word});
        QTRY_COMPARE(grid->rowHeight(0), 3 * LineHeight() + 3);
        QTest::qWait(100);
        // The third line is drawn: the short words are not joined on one
        // line and cut off at the column's edge.
        const QImage screen = Screen();
        const QRect cell = grid->visualRect(grid->model()->index(0, 1));
        bool ink = false;
        for (int y = cell.top() + 2 * LineHeight(); y < cell.top() + 3 * LineHeight(); ++y) {
            for (int x = cell.left(); x <= cell.right(); ++x) ink |= screen.pixel(x, y) != White;
        }
        QVERIFY(ink);
    }

    // The rows listed after a keystroke: a row whose text changed in its
    // place is measured and drawn from its new text, and rows scrolled into
    // view afterwards fit theirs.
    void RowsListedAgainShowTheirNewText() {
        grid->setColumnWidth(0, 80);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        const QString word = WordFilling(ValueTextWidth());
        const QString threeLines = word + " " + word + " " + word;
        ShowRows({"go=" + threeLines, "went=ging"});
        QTRY_COMPARE(grid->rowHeight(0), 3 * LineHeight() + 3);
        QTRY_COMPARE(grid->rowHeight(1), LineHeight() + 3);

        QStringList next{"go=gehen", "went=" + threeLines};
        for (int i = 0; i < 60; ++i) next.append(QStringLiteral("w%1=eins\nzwei").arg(i));
        next.append("last=" + threeLines);
        grid->Rows()->Clear();
        grid->Rows()->AddRows(KeyValueRows(next));
        QTRY_COMPARE(grid->rowHeight(0), LineHeight() + 3);
        QTRY_COMPARE(grid->rowHeight(1), 3 * LineHeight() + 3);
        grid->VScroll(lexivane::GridScroll::Bottom);
        QTRY_COMPARE(grid->rowHeight(62), 3 * LineHeight() + 3);
        QTRY_COMPARE(grid->rowHeight(61), 2 * LineHeight() + 3);
    }

    void LineBreakAndAmpersandInATranslation() {
        ShowRows({"salt=Salz &&\r\nPfeffer\n&Gew\u00FCrz", "pepper=&Pfeffer"});
        QTRY_COMPARE(grid->rowHeight(0), 3 * LineHeight() + 3);
        QTRY_COMPARE(grid->rowHeight(1), LineHeight() + 3);
    }

    void TallerHeadwordSettlesTheRowAndStaysOnOneLine() {
        // The headword wraps to three lines when measured at its narrow
        // column: the row settles at that height, and it is drawn on one line.
        const QFontMetrics bold(DialogFont(lexivane::form::FormFontHeight, true));
        const int keyWidth = bold.horizontalAdvance("sundae") + 3 + 2;
        PaintCounter counter(grid->viewport());
        ShowRows({"ice cream sundae=Eisbecher", "tea=Tee"}, keyWidth);
        QTRY_COMPARE(grid->rowHeight(0), 3 * LineHeight(true) + 3);
        WaitUntilIdle(counter);
        QCOMPARE(grid->rowHeight(0), 3 * LineHeight(true) + 3);

        const QImage screen = Screen();
        const QRect key = grid->visualRect(grid->model()->index(0, 0));
        auto inkInKeyRows = [&](int top, int bottom) {
            for (int y = key.top() + top; y < key.top() + bottom; ++y) {
                for (int x = key.left(); x <= key.right(); ++x) {
                    if (screen.pixel(x, y) != White) return true;
                }
            }
            return false;
        };
        QVERIFY(inkInKeyRows(0, LineHeight(true)));
        QVERIFY(!inkInKeyRows(LineHeight(true), key.height()));
    }

    void HeadwordRunsOnToTheColumnsEdge() {
        // Measured, the headword wraps after its first word; drawn on one
        // line, it goes on past that measured extent up to the column's
        // edge.
        const QFontMetrics bold(DialogFont(lexivane::form::FormFontHeight, true));
        const int word = bold.horizontalAdvance("xxxxxxxx");
        ShowRows({"xxxxxxxx xxxxxxxx=x"}, 3 + word + 20);
        QTRY_COMPARE(grid->rowHeight(0), 2 * LineHeight(true) + 3);
        QTest::qWait(100);
        const QImage screen = Screen();
        const QRect key = grid->visualRect(grid->model()->index(0, 0));
        bool ink = false;
        for (int y = key.top(); y < key.top() + LineHeight(true); ++y) {
            for (int x = key.left() + 3 + word + bold.horizontalAdvance(' ') + 1; x < key.right();
                 ++x) {
                ink |= screen.pixel(x, y) != White;
            }
        }
        QVERIFY(ink);
    }

    void RowsAreBandedAndEmptyCellsLeaveTheHeightAlone() {
        ShowRows({"a=one", "b=two", "c=three"});
        const QFontMetrics metrics(DialogFont(lexivane::form::FormFontHeight));
        QTRY_COMPARE(grid->rowHeight(2), LineHeight() + 3);
        // An empty translation: the band is painted, the height kept.
        grid->setRowHeight(1, 45);
        grid->Rows()->setData(grid->model()->index(1, 1), QString(), Qt::EditRole);
        QTest::qWait(200);
        QCOMPARE(grid->rowHeight(1), 45);
        const QImage screen = Screen();
        const int right = grid->viewport()->width() - 4;
        QCOMPARE(screen.pixel(right, grid->rowViewportPosition(0) + 2), White);
        QCOMPARE(screen.pixel(right, grid->rowViewportPosition(1) + 2), PaleBlue);
        QCOMPARE(screen.pixel(right, grid->rowViewportPosition(1) + 40), PaleBlue);
        QCOMPARE(screen.pixel(right, grid->rowViewportPosition(2) + 2), White);
        QCOMPARE(screen.pixel(1, grid->rowViewportPosition(1) + 2), PaleBlue);  // left of text
    }

    void CellsKeepTheDialogFontAndReadableTextWhateverTheGridsSettings() {
        // A dark colour scheme's light window text would vanish on the pale
        // bands; the grid's own font is not the cells' font.
        QPalette dark = grid->palette();
        dark.setColor(QPalette::WindowText, Qt::white);
        grid->setPalette(dark);
        grid->setFont(DialogFont(30));
        ShowRows({"mmm=mmm"});
        QTRY_COMPARE(grid->rowHeight(0), LineHeight() + 3);
        QTest::qWait(100);
        const QImage screen = Screen();
        const QRect cell = grid->visualRect(grid->model()->index(0, 1));
        int darkest = 255;
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            for (int x = cell.left(); x <= cell.right(); ++x) {
                darkest = qMin(darkest, qGray(screen.pixel(x, y)));
            }
        }
        QVERIFY(darkest < 100);
    }

    void SelectedCellIsNotMarked() {
        ShowRows({"a=one", "b=two"});
        QTest::qWait(100);
        const QImage before = Screen();
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(1, 1));
        QTest::qWait(100);
        QCOMPARE(Screen(), before);
    }

    void IdleWindowDoesNotRepaint() {
        PaintCounter counter(grid->viewport());
        ShowRows({"ice cream sundae=Eisbecher", "go=gehen\r\nfahren", "a=ein"}, 20);
        WaitUntilIdle(counter);
        const int settled = counter.paints;
        QTest::qWait(1000);
        QCOMPARE(counter.paints, settled);
    }

    void LongListMeasuresOnlyTheRowsShown() {
        QStringList rows;
        for (int i = 0; i < 10000; ++i) rows.append(QStringLiteral("w%1=eins\nzwei").arg(i));
        PaintCounter counter(grid->viewport());
        ShowRows(rows);
        const int measured = 2 * LineHeight() + 3;
        QTRY_COMPARE(grid->rowHeight(0), measured);
        grid->VScroll(lexivane::GridScroll::Bottom);
        QTRY_COMPARE(grid->rowHeight(9999), measured);
        WaitUntilIdle(counter);
        QCOMPARE(grid->rowHeight(5000), lexivane::form::DefaultRowHeight);  // never shown
        const int settled = counter.paints;
        QTest::qWait(500);
        QCOMPARE(counter.paints, settled);
    }
};

QTEST_MAIN(GridDrawingTest)
#include "GridDrawingTest.moc"
