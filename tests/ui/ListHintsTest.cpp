// Tests of the hints and the copy menu of the result list on the sample
// data: the word box's placeholder; the text on the list's empty area while
// no language is chosen or no definitions file exists (drawn, not a row);
// the whole text of a cut-off cell as its tooltip; the context menu that
// copies the headword, the translation or the row under the pointer.
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QDir>
#include <QHelpEvent>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include "FormFixture.h"
#include "SimpleStatusBar.h"

namespace {

// Pixels of the viewport below its first row that are not the band white.
int MarkedPixelsBelowFirstRow(ResultGrid& grid) {
    const QImage shown = grid.viewport()->grab().toImage();
    int marked = 0;
    for (int y = grid.rowHeight(0); y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (QColor(shown.pixel(x, y)).lightness() < 200) ++marked;
        }
    }
    return marked;
}

// The tooltip the list shows for the cell at (row, column).
QString ToolTipOf(ResultGrid& grid, int row, int column) {
    QToolTip::hideText();
    const QPoint at = grid.visualRect(grid.model()->index(row, column)).center();
    QHelpEvent help(QEvent::ToolTip, at, grid.viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid.viewport(), &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

}  // namespace

class ListHintsTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<FormFixture> fixture;
    std::unique_ptr<TMainForm> form;

    void Show(const QStringList& languages, const QString& saved) {
        fixture = std::make_unique<FormFixture>(languages);
        QVERIFY(fixture->IsValid());
        fixture->SaveLanguage(saved);
        form = fixture->Show();
        QVERIFY(form);
    }

    void ShowGermanWord(const QString& word) {
        Show(FormFixture::AllLanguages(), QStringLiteral("German"));
        QTest::keyClicks(form->EditWord, word);
        QVERIFY(form->VList->Rows()->Count() > 0);
    }

  private slots:
    void cleanup() {
        form.reset();
        fixture.reset();
    }

    void WordBoxShowsAPlaceholder() {
        Show(FormFixture::AllLanguages(), QString());
        QCOMPARE(form->EditWord->placeholderText(), QStringLiteral("Type an English word"));
        QVERIFY(form->EditWord->text().isEmpty());
    }

    void EmptyAreaSaysWhyNothingIsListed_data() {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("hint");  // %1: the data folder
        const QString choose = QStringLiteral("Choose a target language with the flags above");
        QTest::newRow("first start") << FormFixture::AllLanguages() << "" << choose;
        QTest::newRow("saved language gone") << QStringList{"French"} << "German" << choose;
        QTest::newRow("language chosen") << FormFixture::AllLanguages() << "German"
                                         << "";
        QTest::newRow("no definitions files")
            << QStringList{} << ""
            << "No definitions files (German.dat and so on) were found in %1";
    }
    void EmptyAreaSaysWhyNothingIsListed() {
        QFETCH(QStringList, present);
        QFETCH(QString, saved);
        QFETCH(QString, hint);
        Show(present, saved);
        if (hint.contains(QLatin1String("%1"))) {
            hint = hint.arg(QDir::toNativeSeparators(fixture->DataPath()));
        }
        QCOMPARE(form->VList->EmptyText(), hint);
        QVERIFY(form->VList->accessibleDescription().startsWith(hint));
        QCOMPARE(MarkedPixelsBelowFirstRow(*form->VList) > 0, !hint.isEmpty());
        // Drawn on the empty area: no row is added and the status stays blank.
        QTest::keyClicks(form->EditWord, QStringLiteral("hous"));
        QCOMPARE(form->VList->Rows()->Count(), hint.isEmpty() ? 6 : 0);
        QCOMPARE(form->StatusBar->SimpleText().isEmpty(), !hint.isEmpty());
    }

    void ChoosingALanguageRemovesTheHint() {
        Show(FormFixture::AllLanguages(), QString());
        QVERIFY(!form->VList->EmptyText().isEmpty());
        form->ToolButton4->click();
        QCOMPARE(form->VList->EmptyText(), QString());
        QCOMPARE(MarkedPixelsBelowFirstRow(*form->VList), 0);
    }

    // A word that lists nothing and is offered nothing says so on the empty
    // area, as the suggestions' heading would; the status bar stays blank.
    void AWordNothingBeginsWithSaysSo() {
        Show(FormFixture::AllLanguages(), QStringLiteral("German"));
        QTest::keyClicks(form->EditWord, QStringLiteral("zzqxv"));
        QCOMPARE(form->VList->Rows()->Count(), 0);
        QCOMPARE(form->VList->EmptyText(),
                 QStringLiteral("Nothing begins with \u201Czzqxv\u201D."));
        QVERIFY(MarkedPixelsBelowFirstRow(*form->VList) > 0);
        QVERIFY(form->StatusBar->SimpleText().isEmpty());
        // Suggestions bring their own heading; rows need no words.
        form->EditWord->setText(QStringLiteral("housse"));
        QCOMPARE(form->VList->EmptyText(), QString());
        form->EditWord->setText(QStringLiteral("house"));
        QCOMPARE(form->VList->EmptyText(), QString());
    }

    void CutOffCellsShowTheirWholeText_data() {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<int>("keyWidth");  // 0: as the search fitted it
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("tip");
        const QString keeper = QStringLiteral("Haushälterin, Wirtschafterin");
        QTest::newRow("fitting headword") << 366 << 0 << 5 << 0 << "";
        QTest::newRow("fitting translation") << 366 << 0 << 5 << 1 << "";
        QTest::newRow("narrowed headword") << 366 << 30 << 5 << 0 << "housekeeper";
        QTest::newRow("word wider than its column") << 230 << 190 << 5 << 1 << keeper;
        QTest::newRow("wrapped translation fits") << 230 << 120 << 5 << 1 << "";
    }
    void CutOffCellsShowTheirWholeText() {
        QFETCH(int, windowWidth);
        QFETCH(int, keyWidth);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, tip);
        ShowGermanWord(QStringLiteral("hous"));
        form->resize(windowWidth, form->height());
        if (keyWidth > 0) form->VList->setColumnWidth(0, keyWidth);
        QTest::qWait(50);  // rows measured as painted
        QCOMPARE(ToolTipOf(*form->VList, row, column), tip);
    }

    void ContextMenuCopiesTheRowUnderThePointer_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("copied");
        QTest::newRow("headword") << 1 << 0 << "housed";
        QTest::newRow("translation") << 1 << 1 << "untergebracht";
        QTest::newRow("row") << 2 << 2 << "houses\tHäuser";
    }
    void ContextMenuCopiesTheRowUnderThePointer() {
        QFETCH(int, row);
        QFETCH(int, item);
        QFETCH(QString, copied);
        ShowGermanWord(QStringLiteral("hous"));
        // The current row is elsewhere: the menu is about the row pointed at.
        form->VList->setCurrentIndex(form->VList->model()->index(0, 0));
        const QPoint at = form->VList->visualRect(form->VList->model()->index(row, 1)).center();
        std::unique_ptr<QMenu> menu(form->VListMenuAt(at));
        QVERIFY(menu);
        const QList<QAction*> actions = menu->actions();
        QCOMPARE(actions.size(), 3);
        const QStringList names{"Copy headword", "Copy translation", "Copy row"};
        for (int k = 0; k < 3; ++k) QCOMPARE(actions[k]->text().remove('&'), names[k]);
        actions[item]->trigger();
        QCOMPARE(QApplication::clipboard()->text(), copied);
    }

    void NoMenuOffTheRows() {
        ShowGermanWord(QStringLiteral("hous"));
        QVERIFY(!form->VListMenuAt(QPoint(5, form->VList->viewport()->height() - 2)));
        form->EditWord->clear();
        QCOMPARE(form->VList->Rows()->Count(), 0);
        QVERIFY(!form->VListMenuAt(QPoint(5, 5)));  // the blank row is no row
    }
};

QTEST_MAIN(ListHintsTest)
#include "ListHintsTest.moc"
