// The suggestions on the empty list in the Qt window, on the sample data:
// drawn below the blank row under their heading, each headword with its
// translation; Down from the word box, Up and Down, Enter or a click take
// one, Escape goes back to the word box; and the base form offered above
// the list when the word lists rows.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "FormFixture.h"
#include "SimpleStatusBar.h"
#include "SuggestionPanel.h"

class SuggestionPanelTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<FormFixture> fixture;
    std::unique_ptr<TMainForm> form;

    // German chosen and `word` typed.
    void Type(const QString& word) {
        fixture = std::make_unique<FormFixture>();
        QVERIFY(fixture->IsValid());
        fixture->SaveLanguage(QStringLiteral("German"));
        form = fixture->Show();
        QVERIFY(form);
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTest::keyClicks(form->EditWord, word);
    }

    QString CurrentHeadword() const {
        return form->VList->currentIndex().siblingAtColumn(0).data().toString();
    }

  private slots:
    void cleanup() {
        form.reset();
        fixture.reset();
    }

    void EmptyListShowsTheSuggestionsBelowTheBlankRow() {
        Type(QStringLiteral("housse"));
        QCOMPARE(form->VList->Rows()->Count(), 0);
        QVERIFY(form->Suggestions->isVisible());
        QCOMPARE(form->Suggestions->Heading->text(),
                 QStringLiteral("Nothing begins with \u201Chousse\u201D. Did you mean:"));
        QCOMPARE(form->Suggestions->List->count(), 3);
        QCOMPARE(form->Suggestions->List->item(0)->text(), QStringLiteral("house \u2014 Haus"));
        QCOMPARE(form->Suggestions->List->item(0)->toolTip(), QStringLiteral("house \u2014 Haus"));
        // Drawn over the grid's empty area, below its blank row.
        QCOMPARE(form->Suggestions->parentWidget(), form->VList->viewport());
        QCOMPARE(form->Suggestions->y(), form->VList->rowHeight(0));
        QCOMPARE(form->Suggestions->width(), form->VList->viewport()->width());
        const QRect first =
            form->Suggestions->List->visualItemRect(form->Suggestions->List->item(0));
        QVERIFY(!first.isEmpty());
        QVERIFY(form->Suggestions->List->viewport()->rect().contains(first));
        QVERIFY(!form->Suggestions->grab().isNull());

        // A word that lists rows ("hous") hides them.
        QTest::keyClick(form->EditWord, Qt::Key_Backspace);
        QTest::keyClick(form->EditWord, Qt::Key_Backspace);
        QVERIFY(form->VList->Rows()->Count() > 0);
        QVERIFY(!form->Suggestions->isVisible());
    }

    // A word that lists rows but is an inflection of another headword
    // offers it in a line above the list; Ctrl+Down in the word box or a
    // click takes it, and the rows and the status stay as the search left
    // them until then.
    void AnInflectionOffersItsBaseFormAboveTheList() {
        Type(QStringLiteral("waters"));
        QCOMPARE(form->VList->Rows()->Count(), 1);
        QCOMPARE(form->StatusBar->SimpleText(), QStringLiteral(" Entries: 1"));
        QVERIFY(form->BaseFormLine->isVisible());
        QCOMPARE(form->BaseFormLine->text(), QStringLiteral("waters \u2192 water"));
        QVERIFY(form->BaseFormLine->geometry().bottom() < form->VList->geometry().top());
        QTest::keyClick(form->EditWord, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(form->EditWord->text(), QStringLiteral("water"));
        QCOMPARE(CurrentHeadword(), QStringLiteral("water"));
        QVERIFY(!form->BaseFormLine->isVisible());

        form->EditWord->setFocus();
        QTest::keyClicks(form->EditWord, QStringLiteral("s"));
        QVERIFY(form->BaseFormLine->isVisible());
        QTest::mouseClick(form->BaseFormLine, Qt::LeftButton);
        QCOMPARE(form->EditWord->text(), QStringLiteral("water"));
        QVERIFY(!form->BaseFormLine->isVisible());
    }

    void KeysMarkAndTakeASuggestion() {
        Type(QStringLiteral("housse"));
        QTest::keyClick(form->EditWord, Qt::Key_Down);
        QVERIFY(form->Suggestions->List->hasFocus());
        QCOMPARE(form->Suggestions->List->currentRow(), 0);
        QTest::keyClick(form->Suggestions->List, Qt::Key_Down);
        QTest::keyClick(form->Suggestions->List, Qt::Key_Down);
        QTest::keyClick(form->Suggestions->List, Qt::Key_Up);
        QCOMPARE(form->Suggestions->List->currentRow(), 1);
        QTest::keyClick(form->Suggestions->List, Qt::Key_Return);
        QCOMPARE(form->EditWord->text(), QStringLiteral("houses"));
        QVERIFY(!form->Suggestions->isVisible());
        QVERIFY(form->VList->hasFocus());
        QCOMPARE(CurrentHeadword(), QStringLiteral("houses"));
    }

    void EscapeGoesBackToTheWordBox() {
        Type(QStringLiteral("housse"));
        QTest::keyClick(form->EditWord, Qt::Key_Down);
        QTest::keyClick(form->Suggestions->List, Qt::Key_Escape);
        QVERIFY(form->EditWord->hasFocus());
        QCOMPARE(form->EditWord->text(), QStringLiteral("housse"));
        QVERIFY(form->Suggestions->isVisible());
    }

    void ClickTakesTheSuggestionAndShowsItsRow() {
        Type(QStringLiteral("icecream"));
        QCOMPARE(form->Suggestions->List->count(), 1);
        QListWidget* list = form->Suggestions->List;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(0)).center());
        QCOMPARE(form->EditWord->text(), QStringLiteral("ice"));
        QCOMPARE(CurrentHeadword(), QStringLiteral("ice cream"));
        QVERIFY(form->VList->visualRect(form->VList->currentIndex())
                    .intersects(form->VList->viewport()->rect()));
    }
};

QTEST_MAIN(SuggestionPanelTest)
#include "SuggestionPanelTest.moc"
