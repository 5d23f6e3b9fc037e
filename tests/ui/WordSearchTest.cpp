// Tests of the search as you type: the text cut down to plain letters with
// the caret put back, one search for the cleaned text, the rows and the
// status text on the sample data, the same rows as the command-line lookup,
// the column fitting, and the failures that end a search with the rows found
// so far kept.
#include <QFontMetrics>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "Errors.h"
#include "FormFixture.h"
#include "SimpleStatusBar.h"
#include "Translator.h"

#ifndef LEXIVANE_MKDATA
#error "LEXIVANE_MKDATA must name the data compiler"
#endif
#ifndef LEXIVANE_LOOKUP
#error "LEXIVANE_LOOKUP must name the command-line lookup"
#endif

namespace {

QString StatusFor(const QStringList& rows) {
    return rows.isEmpty() ? QString() : QStringLiteral(" Entries: %1").arg(rows.size());
}

// Writes a word list and compiles it into folder/index.img and
// folder/Files/German.dat; returns the index image.
QByteArray CompileGerman(const QString& folder, const QStringList& lines) {
    QFile list(folder + QStringLiteral("/German.txt"));
    if (!list.open(QIODevice::WriteOnly)) return {};
    list.write(lines.join(QLatin1Char('\n')).toUtf8() + '\n');
    list.close();
    QProcess mkdata;
    mkdata.setStandardOutputFile(QProcess::nullDevice());
    mkdata.start(QStringLiteral(LEXIVANE_MKDATA),
                 {QStringLiteral("--out"), folder + QStringLiteral("/Files"),
                  QStringLiteral("German=") + list.fileName()});
    if (!mkdata.waitForFinished(60000) || mkdata.exitStatus() != QProcess::NormalExit ||
        mkdata.exitCode() != 0) {
        return {};
    }
    QFile index(folder + QStringLiteral("/Files/index.img"));
    return index.open(QIODevice::ReadOnly) ? index.readAll() : QByteArray();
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
    if (!lookup.waitForFinished(60000) || lookup.exitCode() != 0) return {};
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
        QTest::newRow("a digit typed after a")
            << "a1" << false << "a" << 1 << QStringList{"a=ein, eine"};
        QTest::newRow("pasting ice-cream")
            << "ice-cream" << true << "icecream" << 8 << QStringList{};
        QTest::newRow("accented letters go")
            << "caf\u00e9" << true << "caf" << 3 << QStringList{"caf\u00e9=Caf\u00e9"};
        QTest::newRow("house: longer headwords follow, shortest first")
            << "house" << false << "house" << 5 << house;
        QTest::newRow("capitals are looked up in lower case")
            << "HOUSE" << false << "HOUSE" << 5 << house;
        QTest::newRow("go: only what follows a space or hyphen")
            << "go" << false << "go" << 2
            << QStringList{"go=gehen, fahren", "go on=weitermachen, fortfahren; los geht's",
                           "go ahead=grünes Licht, Genehmigung"};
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

    void HeadwordWithAnEqualsSignStaysWhole() {
        ShowWithGerman();
        QTest::keyClicks(form->EditWord, QStringLiteral("little"));
        QCOMPARE(form->VList->Rows()->Count(), 1);
        QCOMPARE(form->VList->Rows()->Cell(0, 0), QStringLiteral("little (= javanese) cormorant"));
        QCOMPARE(form->VList->Rows()->Cell(1, 0), QStringLiteral("Mohrenscharbe"));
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

    void CaretReturnsWhereItWasInTheMiddle() {
        ShowWithGerman();
        QTest::keyClicks(form->EditWord, QStringLiteral("hose"));
        form->EditWord->setCursorPosition(2);
        QTest::keyClicks(form->EditWord, QStringLiteral("7"));
        QCOMPARE(form->EditWord->text(), QStringLiteral("hose"));
        QCOMPARE(form->EditWord->cursorPosition(), 3);
    }

    void DeletingTheLastLetterEmptiesTheGridAndKeepsTheWidths() {
        ShowWithGerman();
        QTest::keyClicks(form->EditWord, QStringLiteral("a"));
        QCOMPARE(GridRows(*form), QStringList{"a=ein, eine"});
        const int keyWidth = form->VList->columnWidth(0);
        const int valueWidth = form->VList->columnWidth(1);
        QVERIFY(keyWidth > 10);
        QTest::keyClick(form->EditWord, Qt::Key_Backspace);
        QVERIFY(form->EditWord->text().isEmpty());
        QCOMPARE(form->VList->Rows()->Count(), 0);
        QCOMPARE(form->VList->model()->rowCount(), 1);
        QVERIFY(form->StatusBar->SimpleText().isEmpty());
        QCOMPARE(form->VList->columnWidth(0), keyWidth);
        QCOMPARE(form->VList->columnWidth(1), valueWidth);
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

    void AWordOfThirtyOneLettersIsNotLookedUp() {
        ShowWithGerman();
        QTest::keyClicks(form->EditWord, QStringLiteral("house"));
        form->EditWord->setText(QStringLiteral("abcdefghijklmnopqrstuvwxyzabcde"));
        QCOMPARE(form->VList->Rows()->Count(), 0);
        QCOMPARE(form->VList->model()->rowCount(), 1);  // one empty row shows
        QVERIFY(form->StatusBar->SimpleText().isEmpty());
        QCOMPARE(form->VList->columnWidth(0), 10);
        QCOMPARE(form->VList->columnWidth(1), form->VList->viewport()->width() - 10 - 2);
    }

    void WithoutALanguageTypingOnlyBlanksTheStatus() {
        form = fixture->Show();
        QVERIFY(form);
        QVERIFY(form->Core().Translator()->DefinitionFile().empty());
        form->VList->Rows()->Add(QStringLiteral("kept=row"));
        form->StatusBar->SetSimpleText(QStringLiteral("before"));
        QTest::keyClicks(form->EditWord, QStringLiteral("a1b-"));
        QCOMPARE(form->EditWord->text(), QStringLiteral("a1b-"));
        QVERIFY(form->StatusBar->SimpleText().isEmpty());
        QCOMPARE(GridRows(*form), QStringList{"kept=row"});
        // Choosing a language then cleans the text and searches it.
        form->ToolButton3->click();
        QCOMPARE(form->EditWord->text(), QStringLiteral("ab"));
        QCOMPARE(GridRows(*form), QStringList{"ab initio=von Anfang an"});
    }

    void GrdColWidthCountsRowsIn16Bits_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("fails");
        QTest::newRow("65,536 rows") << 65536 << false;
        QTest::newRow("65,537 rows") << 65537 << true;
    }
    void GrdColWidthCountsRowsIn16Bits() {
        QFETCH(int, rows);
        QFETCH(bool, fails);
        ShowWithGerman();
        QTest::keyClicks(form->EditWord, QStringLiteral("go"));
        const int keyWidth = form->VList->columnWidth(0);
        QStringList many;
        for (int i = form->VList->Rows()->Count(); i < rows; ++i)
            many.append(QStringLiteral("x=y"));
        form->VList->Rows()->AddAll(many);
        bool rangeError = false;
        try {
            form->GrdColWidth(form->VList);
        } catch (const lexivane::RangeError&) {
            rangeError = true;
        }
        QCOMPARE(rangeError, fails);
        QCOMPARE(form->VList->Rows()->Count(), rows);
        if (fails) QCOMPARE(form->VList->columnWidth(0), keyWidth);
    }

    void ALookupErrorKeepsTheRowsFoundBeforeIt() {
        // 10,001 seven-letter headwords beginning with "abc" overflow the
        // engine's result store on the pass for seven letters.
        QStringList lines{"abcd\teins", "abcde\tzwei", "abcdef\t"};
        for (int i = 0; i < 10001; ++i) {
            QString word = QStringLiteral("abc");
            for (int n = i, k = 0; k < 4; ++k, n /= 26) word.append(QChar(u'a' + n % 26));
            lines.append(word + QStringLiteral("\tx"));
        }
        QDir(fixture->DataPath()).removeRecursively();
        const QByteArray image = CompileGerman(fixture->Folder(), lines);
        QVERIFY(!image.isEmpty());
        fixture->UseIndexImage(image);
        ShowWithGerman();
        ErrorBoxes errors;
        form->EditWord->setText(QStringLiteral("abc"));
        QCOMPARE(errors.messages, QStringList{"Range check error"});
        // "abcdef" has no translation and is not listed.
        QCOMPARE(GridRows(*form), (QStringList{"abcd=eins", "abcde=zwei"}));
        QCOMPARE(form->StatusBar->SimpleText(), QStringLiteral(" Entries: 2"));
        // The next word is searched as usual.
        QTest::keyClick(form->EditWord, Qt::Key_Backspace);
        QCOMPARE(errors.messages.size(), 1);
    }
};

QTEST_MAIN(WordSearchTest)
#include "WordSearchTest.moc"
