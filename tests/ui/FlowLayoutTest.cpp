// Tests of FlowLayout: rows fill left to right, wrap when the width runs
// out, skip hidden widgets and report the height they need.
#include <QTest>
#include <QWidget>
#include <memory>

#include "FlowLayout.h"

// Lays out five boxes of 40x30 in a FlowLayout with margins of 2 and checks heights, positions and
// size hints. QtTest runs init before each test function and cleanup after it, so tests start from
// a fresh host and may hide boxes or set a geometry freely. The expected numbers assume no spacing
// between boxes.
class FlowLayoutTest : public QObject {
    Q_OBJECT

  private:
    // Owns the layout and, once they are added, the boxes; the plain pointers below dangle after
    // cleanup until init sets them again.
    std::unique_ptr<QWidget> host;
    FlowLayout* flow = nullptr;
    QList<QWidget*> boxes;

  private slots:
    void init() {
        host = std::make_unique<QWidget>();
        flow = new FlowLayout(host.get());
        flow->setContentsMargins(2, 2, 2, 2);
        boxes.clear();
        for (int i = 0; i < 5; ++i) {
            auto* box = new QWidget;
            box->setFixedSize(40, 30);
            flow->addWidget(box);
            boxes.append(box);
        }
    }
    void cleanup() { host.reset(); }

    void HeightFollowsTheRowsNeeded_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // 204 is the exact fit: 2 + 5 * 40 + 2. One pixel less moves the fifth box to a second
        // row.
        QTest::newRow("one row") << 204 << 2 + 30 + 2;
        QTest::newRow("one short") << 203 << 2 + 60 + 2;
        QTest::newRow("two per row") << 84 << 2 + 90 + 2;
        // A box wider than the row still gets a row of its own, so five rows result.
        QTest::newRow("narrower than one item") << 10 << 2 + 150 + 2;
    }
    void HeightFollowsTheRowsNeeded() {
        QFETCH(int, width);
        QFETCH(int, height);
        QVERIFY(flow->hasHeightForWidth());
        QCOMPARE(flow->heightForWidth(width), height);
    }

    void ItemsWrapOntoTheNextRow() {
        // 126 pixels remain inside the margins: three boxes fit, the fourth wraps.
        flow->setGeometry(QRect(0, 0, 130, 200));
        QCOMPARE(boxes[0]->geometry(), QRect(2, 2, 40, 30));
        QCOMPARE(boxes[2]->geometry(), QRect(82, 2, 40, 30));
        QCOMPARE(boxes[3]->geometry(), QRect(2, 32, 40, 30));
        QCOMPARE(boxes[4]->geometry(), QRect(42, 32, 40, 30));
    }

    void HiddenWidgetsTakeNoRoom() {
        host->show();
        boxes[1]->hide();
        boxes[2]->hide();
        // Exactly wide enough for the three boxes still shown: 2 + 3 * 40 + 2.
        flow->setGeometry(QRect(0, 0, 124, 200));
        QCOMPARE(boxes[3]->pos(), QPoint(42, 2));
        QCOMPARE(boxes[4]->pos(), QPoint(82, 2));
        QCOMPARE(flow->heightForWidth(124), 34);
        QCOMPARE(flow->sizeHint(), QSize(2 + 120 + 2, 34));
    }

    void MinimumIsOneItemWide() { QCOMPARE(flow->minimumSize(), QSize(44, 34)); }
};

QTEST_MAIN(FlowLayoutTest)
#include "FlowLayoutTest.moc"
