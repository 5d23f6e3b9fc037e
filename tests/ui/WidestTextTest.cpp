// The widest-headword search must agree with measuring every text exactly,
// whatever mix of widths, characters and fonts it is given.
#include <QFontMetrics>
#include <QRandomGenerator>
#include <QTest>

#include "WidestText.h"

namespace {

// The reference result, found by measuring each text whole with no shortcut; an empty list gives
// 0.
int MeasureEvery(const QFont& font, const QStringList& texts) {
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& text : texts) widest = std::max(widest, metrics.horizontalAdvance(text));
    return widest;
}

// The fixed seed gives the same words on every run, so a failure can be repeated. Lengths run from
// 1 to 30, since bounded(30) yields 0 to 29.
QStringList RandomWords(int count, quint32 seed) {
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzWMil .-'\u00e9\u00df");
    QRandomGenerator random(seed);
    QStringList words;
    for (int i = 0; i < count; ++i) {
        QString word;
        const int length = 1 + random.bounded(30);
        for (int k = 0; k < length; ++k) word += letters[random.bounded(letters.size())];
        words << word;
    }
    return words;
}

}  // namespace

class WidestTextTest : public QObject {
    Q_OBJECT
  private slots:
    void agreesWithMeasuringEveryText_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("bold");
        QTest::newRow("none") << QStringList{} << true;
        QTest::newRow("one") << QStringList{"house"} << true;
        QTest::newRow("narrow letters add up") << QStringList{"iiiiiiiiiiiiiiii", "WWW"} << true;
        QTest::newRow("beyond Latin-1")
            << QStringList{"abc", "\u20ac\u20ac\u20ac\u0152\u2122"} << false;
        // Kerning can make a whole text's advance differ from the sum of its letters' advances.
        QTest::newRow("kerning pairs")
            << QStringList{"AVAVAVAV", "AVATAR WAVE", "To Ty Yo"} << true;
        QTest::newRow("random plain") << RandomWords(3000, 7) << false;
        QTest::newRow("random bold") << RandomWords(3000, 11) << true;
    }
    void agreesWithMeasuringEveryText() {
        QFETCH(QStringList, texts);
        QFETCH(bool, bold);
        QFont font;
        // A size in pixels does not depend on the screen's resolution.
        font.setPixelSize(11);
        font.setBold(bold);
        std::vector<lexivane::SearchRow> rows;
        // Rows keep the order of the texts, so the row number returned below also indexes texts.
        for (const QString& text : texts) rows.emplace_back(text.toStdU16String(), u"");
        const lexivane::HeadwordWidth widest = WidestHeadwordIn(font, rows);
        QCOMPARE(widest.width, MeasureEvery(font, texts));
        // An empty list has no row to look up. Otherwise the reported row is measured again
        // instead of compared with a fixed index, so equally wide texts may tie.
        if (!texts.isEmpty()) {
            QCOMPARE(QFontMetrics(font).horizontalAdvance(texts[widest.row]), widest.width);
        }
    }
};

// Font metrics need a GUI application object, which this macro creates.
QTEST_MAIN(WidestTextTest)
#include "WidestTextTest.moc"
