// Tests of the mouse wheel on the window: it goes to the focused control
// wherever the mouse is, then to the window. With the word box focused a
// notch shows the first or last row and gives the grid the focus; with the
// grid focused too, and the current row stays where it is.
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <memory>

#include "FormMetrics.h"
#include "MainFrm.h"
#include "ResultGrid.h"
#include "SampleRows.h"

namespace {

namespace form = lexivane::form;
constexpr int Rows = 100;
constexpr int Notch = 120;

}  // namespace

class WheelHandlersTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir settings;
    std::unique_ptr<TMainForm> form;
    ResultGrid* grid = nullptr;

    // Turns the wheel with the mouse over a control, as the system would.
    void Wheel(QWidget* under, int angleDelta) {
        const QPoint at = under->rect().center();
        QWheelEvent event(at, under->mapToGlobal(at), {}, {0, angleDelta}, Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(under, &event);
    }

    QScrollBar* Bar() const { return grid->verticalScrollBar(); }
    int CurrentRow() const { return grid->currentIndex().row(); }

    bool RowIsInView(int row) const {
        const QRect cell = grid->visualRect(grid->model()->index(row, 1));
        return grid->viewport()->rect().contains(cell);
    }

    void FocusGridAt(int row) {
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(row, 1));
        QTRY_VERIFY(grid->hasFocus());
    }

  private slots:
    void init() {
        TMainFormOptions options = SampleOptions();
        options.SettingsFile = settings.filePath("settings.ini");
        form = std::make_unique<TMainForm>(options);
        grid = form->VList;
        QStringList rows;
        for (int i = 0; i < Rows; ++i) rows.append(QStringLiteral("w%1=v%1").arg(i));
        grid->Rows()->AddRows(KeyValueRows(rows));
        grid->setColumnWidth(0, 60);
        form->show();
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->EditWord->setFocus();
        QTRY_VERIFY(form->EditWord->hasFocus());
    }
    void cleanup() { form.reset(); }

    void WordBoxFocusedNotchTowardsTheUserShowsTheLastRow() {
        grid->setCurrentIndex(grid->model()->index(3, 0));
        form->EditWord->setFocus();
        Wheel(grid->viewport(), -Notch);  // the mouse is over the grid
        QCOMPARE(Bar()->value(), Bar()->maximum());
        QVERIFY(RowIsInView(Rows - 1));
        QCOMPARE(CurrentRow(), 3);  // the view moves, not the current row
        QVERIFY(grid->hasFocus());
    }

    void WordBoxFocusedNotchAwayFromTheUserShowsTheFirstRow() {
        Bar()->setValue(40);
        Wheel(form->EditWord, Notch);
        QCOMPARE(Bar()->value(), 0);
        QVERIFY(grid->hasFocus());
    }

    // The grid's own step of its current row would scroll that row back
    // into view; the window stops it, so every notch shows an end.
    void GridFocusedNotchesShowAnEndAndLeaveTheCurrentRow() {
        FocusGridAt(5);
        for (const int notch : {1, 2}) {
            Wheel(form->EditWord, -Notch);  // the mouse is over the word box
            QCOMPARE(Bar()->value(), Bar()->maximum());
            QVERIFY2(RowIsInView(Rows - 1), QByteArray::number(notch));
        }
        QCOMPARE(CurrentRow(), 5);
        QVERIFY(grid->hasFocus());
        Wheel(grid->viewport(), Notch);
        QCOMPARE(Bar()->value(), 0);
        QCOMPARE(CurrentRow(), 5);
    }

    // Rows take their heights as they are drawn: the bottom a notch showed
    // with the default heights is kept shown as the rows drawn grow, and a
    // second notch stays there.
    void LastRowStaysShownWhileRowsSettleTheirHeights() {
        grid->Rows()->Clear();
        QStringList rows;
        const QString wrapped = QStringLiteral("long translation ").repeated(12);
        for (int i = 0; i < Rows; ++i) rows.append(QStringLiteral("w%1=%2").arg(i).arg(wrapped));
        grid->Rows()->AddRows(KeyValueRows(rows));
        for (const int notch : {1, 2}) {
            Wheel(notch == 1 ? static_cast<QWidget*>(form->EditWord) : grid->viewport(), -Notch);
            // Settled: the rows in view drawn, no height left to change.
            QTRY_VERIFY(grid->rowHeight(Rows - 1) > 2 * form::DefaultRowHeight);
            QTest::qWait(100);
            QVERIFY2(RowIsInView(Rows - 1), QByteArray::number(notch));
            QCOMPARE(Bar()->value(), Bar()->maximum());
        }
        // A key that moves the current row lets the last row go.
        QTest::keyClick(grid, Qt::Key_Home);
        QCOMPARE(Bar()->value(), 0);
    }

    void PartsOfANotchAddUpToOneNotch() {
        FocusGridAt(10);
        Bar()->setValue(40);
        Wheel(grid->viewport(), -Notch / 2);
        QCOMPARE(Bar()->value(), 40);
        Wheel(grid->viewport(), -Notch / 2);
        QCOMPARE(Bar()->value(), Bar()->maximum());
        Wheel(grid->viewport(), Notch / 3);
        Wheel(grid->viewport(), Notch / 3);
        QCOMPARE(Bar()->value(), Bar()->maximum());
        Wheel(grid->viewport(), Notch / 3);
        QCOMPARE(Bar()->value(), 0);
    }

    // The scroll bar's own use is a scroll request too: the grid takes the
    // keyboard focus.
    void ScrollBarGivesTheGridTheFocus() {
        QVERIFY(form->EditWord->hasFocus());
        const QPoint belowTheThumb(Bar()->width() / 2, Bar()->height() * 3 / 4);
        QTest::mouseClick(Bar(), Qt::LeftButton, {}, belowTheThumb);
        QVERIFY(Bar()->value() > 0);
        QVERIFY(grid->hasFocus());
    }

    void EditorInTheGridPassesTheWheelToTheGrid() {
        FocusGridAt(20);
        grid->edit(grid->currentIndex());
        QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        QVERIFY(QApplication::focusWidget() != form->EditWord);
        Wheel(QApplication::focusWidget(), -Notch);
        QCOMPARE(Bar()->value(), Bar()->maximum());
        QVERIFY(grid->hasFocus());
    }
};

QTEST_MAIN(WheelHandlersTest)
#include "WheelHandlersTest.moc"
