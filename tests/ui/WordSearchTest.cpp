// The search as you type in the Qt window, end to end on the sample data:
// typed and pasted text through the word box with the caret put back, one
// search filling the grid's model in one batch, the same rows as the
// command-line lookup, and the column fit measured in the window's fonts.
// The search's rules themselves are tested on the form core (tests/form).
#include <QFontMetrics>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "FormFixture.h"
#include "SimpleStatusBar.h"

#ifndef LEXIVANE_LOOKUP
#error "LEXIVANE_LOOKUP must name the command-line lookup"
#endif

namespace {

QString StatusFor(const QStringList& rows) {
    return rows.isEmpty() ? QString() : QStringLiteral(" Entries: %1").arg(rows.size());
}

// The rows of the grid as headword and translation, each pair one entry
// of two lines, so that an "=" in a headword cannot hide a wrong split.
QStringList GridPairs(const TMainForm& form) {
    QStringList rows;
    const ResultModel* model = form.VList->Rows();
    for (int row = 0; row < model->Count(); ++row) {
        rows.append(model->Cell(0, row) + QLatin1Char('\n') + model->Cell(1, row));
    }
    return rows;
}

// The rows lexivane-lookup lists for each word on the sample data, in the
// form GridPairs gives them; nothing when it fails.
QList<QStringList> LookupToolRows(const QString& language, const QStringList& words) {
    QProcess lookup;
    lookup.start(
        QStringLiteral(LEXIVANE_LOOKUP),
        QStringList{"--index", QStringLiteral(LEXIVANE_SAMPLE_DIR "/index.img"), "--defs",
                    QStringLiteral(LEXIVANE_SAMPLE_DIR "/Files/") + language + ".dat", "--json"} +
            words);
    // 0 when a word found rows, 1 when none did; more is an error.
    if (!lookup.waitForFinished(60000) || lookup.exitCode() > 1) return {};
    QList<QStringList> found;
    for (const QByteArray& line : lookup.readAllStandardOutput().split('\n')) {
        if (line.isEmpty()) continue;
        QStringList rows;
        for (const QJsonValue row : QJsonDocument::fromJson(line).object()["rows"].toArray()) {
            rows.append(row[0].toString() + QLatin1Char('\n') + row[1].toString());
        }
        found.append(rows);
    }
    return found;
}

}  // namespace

class WordSearchTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<FormFixture> fixture;
    std::unique_ptr<TMainForm> form;

    void ShowWithGerman() {
        fixture->SaveLanguage(QStringLiteral("German"));
        form = fixture->Show();
        QVERIFY(form);
        QVERIFY(form->ToolButton3->isChecked());
    }

  private slots:
    void init() {
        fixture = std::make_unique<FormFixture>();
        QVERIFY(fixture->IsValid());
    }
    void cleanup() {
        form.reset();
        fixture.reset();
    }

    void TypedOrPastedTextIsCleanedAndSearched_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QStringList>("rows");
        // Headwords of one length come in the order the index stores them.
        const QStringList house{"house=Haus", "housed=untergebracht", "houses=Häuser",
                                "household=Haushalt", "housekeeper=Haushälterin, Wirtschafterin"};
        QTest::newRow("pasting a1b")
            << "a1b" << true << "ab" << 2 << QStringList{"ab initio=von Anfang an"};
        QTest::newRow("40,000 digits pasted before house: the box has no length limit")
            << QString(40000, u'0') + QStringLiteral("house") << true << "house" << 5 << house;
        QTest::newRow("a digit typed after a")
            << "a1" << false << "a" << 1 << QStringList{"a=ein, eine"};
        QTest::newRow("house: longer headwords follow, shortest first")
            << "house" << false << "house" << 5 << house;
    }
    void TypedOrPastedTextIsCleanedAndSearched() {
        QFETCH(QString, input);
        QFETCH(bool, paste);
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QStringList, rows);
        ShowWithGerman();
        if (paste) {
            form->EditWord->insert(input);
        } else {
            QTest::keyClicks(form->EditWord, input);
        }
        QCOMPARE(form->EditWord->text(), text);
        QCOMPARE(form->EditWord->cursorPosition(), caret);
        QVERIFY(!form->EditWord->hasSelectedText());
        QCOMPARE(GridRows(*form), rows);
        QCOMPARE(form->StatusBar->SimpleText(), StatusFor(rows));
    }

    // The command-line lookup claims to search as the window does: for every
    // language, the rows of each word as its JSON lines give them and as the
    // window's grid shows them after the word is typed.
    void WindowAndLookupToolListTheSameRows() {
        const QStringList words{
            "a",         "ab",     "Hou-se1", "go",  "goo",  "ice",
            "ice-cream", "little", "Bath",    "DNA", "e",    "caf\u00e9",
            "na",        "p",      "x",       "zzz", "1234", "abcdefghijklmnopqrstuvwxyzabcde"};
        form = fixture->Show();
        QVERIFY(form);
        int rowsSeen = 0;
        for (const lexivane::Language& language : lexivane::Languages) {
            const QString name = QString::fromLatin1(language.name);
            form->ButtonOf(language)->click();
            QVERIFY(form->ButtonOf(language)->isChecked());
            const QList<QStringList> toolRows = LookupToolRows(name, words);
            QCOMPARE(toolRows.size(), words.size());
            for (qsizetype w = 0; w < words.size(); ++w) {
                form->EditWord->setText(words[w]);
                const QStringList windowRows = GridPairs(*form);
                QVERIFY2(windowRows == toolRows[w],
                         qPrintable(name + QStringLiteral(" ") + words[w]));
                rowsSeen += windowRows.size();
            }
        }
        QVERIFY(rowsSeen > 100);
    }

    void CleanedTextIsSearchedOnce() {
        ShowWithGerman();
        QSignalSpy texts(form->EditWord, &QLineEdit::textChanged);
        QSignalSpy refills(form->VList->Rows(), &QAbstractItemModel::dataChanged);
        form->EditWord->insert(QStringLiteral("a1b"));
        QCOMPARE(texts.size(), 2);  // the pasted text and the cleaned one
        QCOMPARE(form->EditWord->text(), QStringLiteral("ab"));
        // From an empty grid one search fills the blank row once; a second
        // search would empty it and fill it again.
        QCOMPARE(refills.size(), 1);
    }

    void ColumnsFitTheWidestHeadword() {
        ShowWithGerman();
        QTest::keyClicks(form->EditWord, QStringLiteral("house"));
        QFont measured = form->font();
        measured.setBold(true);
        const int widest = QFontMetrics(measured).horizontalAdvance(QStringLiteral("housekeeper"));
        QCOMPARE(form->VList->columnWidth(0), widest + 0 + 10);
        QCOMPARE(form->VList->columnWidth(1),
                 form->VList->viewport()->width() - form->VList->columnWidth(0) - 2);
    }
};

QTEST_MAIN(WordSearchTest)
#include "WordSearchTest.moc"
