// Tests of the result grid and its rows: the blank row of an empty list, the
// value column kept fitted, and in-place editing that changes only the shown
// row.
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <memory>

#include "FormMetrics.h"
#include "ResultGrid.h"
#include "SampleRows.h"

// Drives a ResultGrid and the ResultModel behind it through real widget events and reads back row
// counts, sizes and cell text. Each test starts from a fresh, hidden grid that init() builds and
// cleanup() destroys, so a test that needs layout or focus must first show the window and wait for
// it. Rows go in through Rows(), and their effect is read both there and through the view's own
// model, which differ when the list is empty. Checks that depend on deferred layout or focus
// changes are polled rather than read once.
class ResultGridTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<ResultGrid> grid;

  private slots:
    // Runs before each test and again before each data row, so no widths, rows or handlers carry
    // over.
    void init() {
        grid = std::make_unique<ResultGrid>();
        grid->resize(300, 200);
    }
    void cleanup() { grid.reset(); }

    void AnEmptiedListShowsOneBlankRowThatKeepsItsHeight() {
        ResultModel* rows = grid->Rows();
        QCOMPARE(rows->Count(), 0);
        // Count() is the number of real rows, while the view's model never drops below one, so the
        // two disagree only for an empty list.
        QCOMPARE(grid->model()->rowCount(), 1);
        rows->AddRows(KeyValueRows({"a=1"}));
        rows->AddRows(KeyValueRows({"b=2"}));
        rows->AddRows(KeyValueRows({"c=3"}));
        // Three rows, not four: the first added row takes the blank row's place.
        QCOMPARE(grid->model()->rowCount(), 3);
        // A height unlike the default shows later whether row 0 survived Clear() or was made anew.
        grid->setRowHeight(0, 45);
        rows->Clear();
        QCOMPARE(rows->Count(), 0);
        QCOMPARE(grid->model()->rowCount(), 1);
        QCOMPARE(rows->Cell(0, 0), QString());
        QCOMPARE(grid->rowHeight(0), 45);
        rows->AddRows(KeyValueRows({"d=4"}));
        rows->AddRows(KeyValueRows({"e=5"}));
        QCOMPARE(grid->rowHeight(0), 45);
        // Row 1 went away with Clear(), so its successor starts at the default height.
        QCOMPARE(grid->rowHeight(1), lexivane::form::DefaultRowHeight);
        QCOMPARE(rows->Cell(0, 0), QStringLiteral("d"));
    }

    void ValueColumnKeepsClientWidthLessKeyLessTwo() {
        grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
        // The key column starts at width 0, so only the 2 pixels are taken off.
        QCOMPARE(grid->columnWidth(1), grid->viewport()->width() - 2);
        grid->setColumnWidth(0, 80);
        QCOMPARE(grid->columnWidth(1), grid->viewport()->width() - 80 - 2);
        grid->resize(400, 200);
        QTRY_COMPARE(grid->columnWidth(1), grid->viewport()->width() - 80 - 2);
        grid->setColumnWidth(0, 1000);  // wider than the grid
        // The rule would give a negative width here; it stops at 0 and leaves the key column
        // alone.
        QCOMPARE(grid->columnWidth(1), 0);
        QCOMPARE(grid->columnWidth(0), 1000);
    }

    void ValueColumnRefitsWhenTheScrollBarComesAndGoes() {
        grid->setColumnWidth(0, 80);
        grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
        const int withoutBar = grid->viewport()->width();
        QStringList rows;
        for (int i = 0; i < 50; ++i) rows.append(QStringLiteral("w%1=v").arg(i));
        grid->Rows()->AddRows(KeyValueRows(rows));
        // Fifty rows cannot fit in 200 pixels, so the vertical bar appears and narrows the
        // viewport once the layout has run.
        QTRY_VERIFY(grid->viewport()->width() < withoutBar);
        QTRY_COMPARE(grid->columnWidth(1), grid->viewport()->width() - 80 - 2);
        grid->Rows()->Clear();
        QTRY_COMPARE(grid->viewport()->width(), withoutBar);
        QTRY_COMPARE(grid->columnWidth(1), withoutBar - 80 - 2);
    }

    void HiddenGridKeepsItsInitialWidths() {
        grid->resize(500, 200);
        QCOMPARE(grid->columnWidth(0), 0);
        // Fitting would give at most 500 - 0 - 2 = 498; a grid not yet shown stays at 360 instead.
        QCOMPARE(grid->columnWidth(1), 360);
    }

    void EditingStartsAndChangesOnlyTheShownRow_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("typing") << "typing";
        QTest::newRow("F2") << "F2";
        QTest::newRow("click on the selected cell") << "click";
    }
    void EditingStartsAndChangesOnlyTheShownRow() {
        QFETCH(QString, how);
        grid->Rows()->AddRows(KeyValueRows({"house=Haus"}));
        grid->Rows()->AddRows(KeyValueRows({"houses=Haeuser"}));
        grid->setColumnWidth(0, 60);
        grid->show();
        QApplication::setActiveWindow(grid.get());
        QVERIFY(QTest::qWaitForWindowActive(grid.get()));
        grid->setFocus();
        // The model index takes row then column, while Cell() takes column then row: Cell(1, 0)
        // below is the value of the first row.
        const QModelIndex cell = grid->model()->index(1, 1);
        // The cell must already be current, or the click case would merely select it.
        grid->setCurrentIndex(cell);
        if (how == "typing") QTest::keyClicks(grid.get(), "x");
        if (how == "F2") QTest::keyClick(grid.get(), Qt::Key_F2);
        if (how == "click") {
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                              grid->visualRect(cell).center());
        }
        // The editor may open with a delay after a click, so its focus is polled.
        QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(grid->isAncestorOf(editor));
        // Replaces whatever the opening key or click left in the editor, so all three cases commit
        // the same text.
        editor->setText("x");
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), grid.get());
        QCOMPARE(grid->Rows()->Cell(1, 1), QStringLiteral("x"));
        QCOMPARE(grid->Rows()->Cell(1, 0), QStringLiteral("Haus"));
        QCOMPARE(grid->Rows()->Count(), 2);
    }

    void WheelAsksTheHandlersFirst() {
        int downs = 0;
        int ups = 0;
        grid->OnMouseWheelDown = [&](bool& handled) {
            ++downs;
            handled = true;
        };
        grid->OnMouseWheelUp = [&](bool&) { ++ups; };
        // Enough rows to scroll, otherwise the bar would stay at 0 whether or not the handler was
        // obeyed.
        for (int i = 0; i < 50; ++i)
            grid->Rows()->AddRows(KeyValueRows({QStringLiteral("w%1=v").arg(i)}));
        grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
        const QPoint centre = grid->viewport()->rect().center();
        // An angle delta of -120 is one wheel notch towards the user, which means down.
        QWheelEvent down(centre, grid->viewport()->mapToGlobal(centre), {}, {0, -120}, Qt::NoButton,
                         {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid->viewport(), &down);
        QCOMPARE(downs, 1);
        QCOMPARE(ups, 0);
        QCOMPARE(grid->verticalScrollBar()->value(), 0);  // handled: no own step
    }
};

QTEST_MAIN(ResultGridTest)
#include "ResultGridTest.moc"
