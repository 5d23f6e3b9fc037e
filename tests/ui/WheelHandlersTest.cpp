// Tests of the mouse wheel on the window: it goes to the focused control
// wherever the mouse is, then to the window. With the word box focused a
// notch shows the first or last row and gives the grid the focus; with the
// grid focused the grid shows the last or first row and then moves its
// current row one step, scrolling that row into view.
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <memory>

#include "MainFrm.h"
#include "ResultGrid.h"
#include "SampleRows.h"

namespace {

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

    void GridFocusedNotchTowardsTheUserMovesTheCurrentRowDown() {
        FocusGridAt(5);
        Wheel(form->EditWord, -Notch);  // the mouse is over the word box
        QCOMPARE(CurrentRow(), 6);
        QVERIFY(RowIsInView(6));
        QVERIFY(Bar()->value() < Bar()->maximum());  // the window's handler did not run
        QVERIFY(grid->hasFocus());
    }

    void GridFocusedNotchTowardsTheUserInTheLastPageEndsThere() {
        FocusGridAt(Rows - 2);
        Wheel(grid->viewport(), -Notch);
        QCOMPARE(CurrentRow(), Rows - 1);
        QCOMPARE(Bar()->value(), Bar()->maximum());
        Wheel(grid->viewport(), -Notch);  // already the last row
        QCOMPARE(CurrentRow(), Rows - 1);
        QCOMPARE(Bar()->value(), Bar()->maximum());
    }

    void GridFocusedNotchAwayFromTheUserMovesTheCurrentRowUp() {
        FocusGridAt(50);
        Wheel(grid->viewport(), Notch);
        QCOMPARE(CurrentRow(), 49);
        QVERIFY(RowIsInView(49));
        QVERIFY(Bar()->value() > 0);
        FocusGridAt(0);
        Wheel(grid->viewport(), Notch);  // already the first row
        QCOMPARE(CurrentRow(), 0);
        QCOMPARE(Bar()->value(), 0);
    }

    void PartsOfANotchAddUpToOneStep() {
        FocusGridAt(10);
        Wheel(grid->viewport(), -Notch / 2);
        QCOMPARE(CurrentRow(), 10);
        Wheel(grid->viewport(), -Notch / 2);
        QCOMPARE(CurrentRow(), 11);
        Wheel(grid->viewport(), -3 * Notch);
        QCOMPARE(CurrentRow(), 14);
    }

    void EditorInTheGridPassesTheWheelToTheGrid() {
        FocusGridAt(20);
        grid->edit(grid->currentIndex());
        QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        QVERIFY(QApplication::focusWidget() != form->EditWord);
        Wheel(QApplication::focusWidget(), -Notch);
        QCOMPARE(CurrentRow(), 21);
    }
};

QTEST_MAIN(WheelHandlersTest)
#include "WheelHandlersTest.moc"
