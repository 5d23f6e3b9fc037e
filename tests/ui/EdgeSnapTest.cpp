// Tests of SnapToEdges: a window within 10 pixels of a work-area edge lands
// on it; farther away it stays where it was moved.
#include <QTest>

#include "EdgeSnap.h"

class EdgeSnapTest : public QObject {
    Q_OBJECT

  private slots:
    void SnapsWithinTenPixels_data() {
        QTest::addColumn<QPoint>("movedTo");
        QTest::addColumn<QPoint>("endsAt");
        // Work area 0,30 1000x700 (a task bar above); window 300x200.
        QTest::newRow("free") << QPoint(200, 200) << QPoint(200, 200);
        QTest::newRow("left, 10 away") << QPoint(10, 200) << QPoint(0, 200);
        QTest::newRow("left, 11 away") << QPoint(11, 200) << QPoint(11, 200);
        QTest::newRow("left, 10 beyond") << QPoint(-10, 200) << QPoint(0, 200);
        QTest::newRow("top of the work area") << QPoint(200, 38) << QPoint(200, 30);
        QTest::newRow("right") << QPoint(695, 200) << QPoint(700, 200);
        QTest::newRow("bottom") << QPoint(200, 539) << QPoint(200, 530);
        QTest::newRow("corner") << QPoint(705, 525) << QPoint(700, 530);
    }
    void SnapsWithinTenPixels() {
        QFETCH(QPoint, movedTo);
        QFETCH(QPoint, endsAt);
        const QRect workArea(0, 30, 1000, 700);
        QCOMPARE(SnapToEdges(QRect(movedTo, QSize(300, 200)), workArea), endsAt);
    }

    void LeftAndTopWinForAWindowAsLargeAsTheArea() {
        const QRect workArea(0, 0, 400, 300);
        QCOMPARE(SnapToEdges(QRect(5, 5, 405, 305), workArea), QPoint(0, 0));
    }
};

QTEST_MAIN(EdgeSnapTest)
#include "EdgeSnapTest.moc"
