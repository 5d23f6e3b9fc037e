// Tests of the window's own keys on the sample data: Alt+1 to Alt+7 press
// the language buttons in visit order and a hidden button's key does
// nothing; Down and Page Down go from the word box to the list's first row;
// Escape goes back to the word box with its text selected unless a cell is
// being edited; Tab goes between the word box and the list, also from a
// cell's editor; the current row's focus cue shows while the keys move in the
// list; Ctrl+C copies the current row as headword, tab, translation;
// Ctrl+Q and Ctrl+W close the window, saving the language.
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QTest>
#include <QToolButton>

#include "FormFixture.h"
#include "FormMetrics.h"
#include "QtMetrics.h"
#include "ResultGrid.h"

namespace {

QString CheckedLanguage(const TMainForm& form) {
    QAbstractButton* checked = form.LanguageGroup->checkedButton();
    return checked ? checked->accessibleName() : QString();
}

// Whether anything but the row's band colour lies on the left edge of a
// row, where no text reaches (it starts a few pixels in).
bool CueDrawn(ResultGrid& grid, int row) {
    // Drawing settles the rows' heights; the second drawing is the settled one.
    grid.viewport()->grab();
    QCoreApplication::processEvents();
    const QRect cells = grid.visualRect(grid.model()->index(row, 0))
                            .united(grid.visualRect(grid.model()->index(row, 1)));
    const QImage shown = grid.viewport()->grab().toImage();
    const QColor band = ToQColor(lexivane::form::RowBandColour(row));
    for (int y = cells.top() + 2; y < cells.bottom() - 1; ++y) {
        for (int x = cells.left(); x < cells.left() + 2; ++x) {
            if (shown.pixelColor(x * shown.width() / grid.viewport()->width(),
                                 y * shown.height() / grid.viewport()->height()) != band) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

class KeyboardHandlersTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<FormFixture> fixture;
    std::unique_ptr<TMainForm> form;

    void ShowActive(const QStringList& languages = FormFixture::AllLanguages()) {
        fixture = std::make_unique<FormFixture>(languages);
        QVERIFY(fixture->IsValid());
        form = fixture->Show();
        QVERIFY(form);
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    // German chosen and "hous" typed: house, housed, houses, housing,
    // household, housekeeper.
    void ShowHous() {
        ShowActive();
        QTest::keyClick(form.get(), Qt::Key_1, Qt::AltModifier);
        QTest::keyClicks(form->EditWord, QStringLiteral("hous"));
        QCOMPARE(form->VList->Rows()->Count(), 6);
    }

  private slots:
    void cleanup() {
        form.reset();
        fixture.reset();
    }

    void AltDigitPressesTheLanguageInVisitOrder_data() {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<int>("digit");
        QTest::addColumn<QString>("pressed");
        const QStringList all = FormFixture::AllLanguages();
        QTest::newRow("Alt+1 German") << all << 1 << "German";
        QTest::newRow("Alt+2 French") << all << 2 << "French";
        QTest::newRow("Alt+6 Portuguese") << all << 6 << "Portuguese";
        QTest::newRow("Alt+7 English") << all << 7 << "English";
        QTest::newRow("Alt+8 nothing") << all << 8 << "";
        const QStringList two{"German", "French"};
        QTest::newRow("hidden Dutch") << two << 3 << "";
        QTest::newRow("shown French") << two << 2 << "French";
    }
    void AltDigitPressesTheLanguageInVisitOrder() {
        QFETCH(QStringList, present);
        QFETCH(int, digit);
        QFETCH(QString, pressed);
        ShowActive(present);
        QTest::keyClicks(form->EditWord, QStringLiteral("hous"));
        QTest::keyClick(form.get(), static_cast<Qt::Key>(Qt::Key_0 + digit), Qt::AltModifier);
        QCOMPARE(CheckedLanguage(*form), pressed);
        // Pressing the button runs the search in that language.
        QCOMPARE(form->VList->Rows()->Count() > 0, !pressed.isEmpty());
        QCOMPARE(form->EditWord->text(), QStringLiteral("hous"));
    }

    void LanguageButtonsNameTheirKeys() {
        ShowActive();
        for (size_t k = 0; k < lexivane::Languages.size(); ++k) {
            QToolButton* button = form->ButtonOf(lexivane::Languages[k]);
            const QString key = QStringLiteral("Alt+%1").arg(k + 1);
            QCOMPARE(button->toolTip(), QStringLiteral("%1 (%2)").arg(
                                            QLatin1String(lexivane::Languages[k].name), key));
            QVERIFY2(button->accessibleDescription().contains(key),
                     qPrintable(button->accessibleDescription()));
        }
    }

    void KeysMoveTheFocusBetweenWordAndList_data() {
        QTest::addColumn<bool>("fromList");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("toList");
        QTest::addColumn<int>("currentRow");
        QTest::addColumn<QString>("selected");
        QTest::newRow("Down in the word") << false << false << int(Qt::Key_Down) << true << 0 << "";
        QTest::newRow("Page Down in the word")
            << false << false << int(Qt::Key_PageDown) << true << 0 << "";
        QTest::newRow("Up in the word") << false << false << int(Qt::Key_Up) << false << 3 << "";
        QTest::newRow("Escape in the list")
            << true << false << int(Qt::Key_Escape) << false << 3 << "hous";
        QTest::newRow("Escape closes an editor first")
            << true << true << int(Qt::Key_Escape) << true << 3 << "";
        QTest::newRow("Down in the list") << true << false << int(Qt::Key_Down) << true << 4 << "";
        // Tab goes between the word box and the list only, also from an
        // open editor, whose text is kept.
        QTest::newRow("Tab in the word") << false << false << int(Qt::Key_Tab) << true << 3 << "";
        QTest::newRow("Tab in the list")
            << true << false << int(Qt::Key_Tab) << false << 3 << "hous";
        QTest::newRow("Tab in an editor")
            << true << true << int(Qt::Key_Tab) << false << 3 << "hous";
        QTest::newRow("Shift+Tab in an editor")
            << true << true << int(Qt::Key_Backtab) << false << 3 << "hous";
    }
    void KeysMoveTheFocusBetweenWordAndList() {
        QFETCH(bool, fromList);
        QFETCH(bool, editing);
        QFETCH(int, key);
        QFETCH(bool, toList);
        QFETCH(int, currentRow);
        QFETCH(QString, selected);
        ShowHous();
        form->VList->setCurrentIndex(form->VList->model()->index(3, 1));
        if (fromList) {
            form->VList->setFocus();
            if (editing) QTest::keyClick(form->VList, Qt::Key_F2);
            QCOMPARE(form->VList->IsEditing(), editing);
        }
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        QTest::keyClick(focused, static_cast<Qt::Key>(key));
        QCOMPARE(QApplication::focusWidget() == form->VList, toList);
        QCOMPARE(QApplication::focusWidget() == form->EditWord, !toList);
        QCOMPARE(form->VList->currentIndex().row(), currentRow);
        QCOMPARE(form->EditWord->selectedText(), selected);
        QCOMPARE(form->VList->IsEditing(), false);
        // Nothing here changes the rows or the word.
        QCOMPARE(form->VList->Rows()->Count(), 6);
        QCOMPARE(form->EditWord->text(), QStringLiteral("hous"));
    }

    // The dotted cue around the current row, drawn while the list has the
    // focus and the keys moved there; a click hides it.
    void CurrentRowCueFollowsTheKeys() {
        ShowHous();
        ResultGrid& grid = *form->VList;
        QVERIFY(!CueDrawn(grid, 0));
        QTest::keyClick(form->EditWord, Qt::Key_Down);
        QVERIFY(grid.CurrentRowCueShown());
        QTRY_VERIFY(CueDrawn(grid, 0));
        QTest::keyClick(&grid, Qt::Key_Down);
        QTRY_VERIFY(CueDrawn(grid, 1));
        QVERIFY(!CueDrawn(grid, 0));
        const QRect row3 = grid.visualRect(grid.model()->index(3, 1));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, row3.center());
        QCOMPARE(grid.currentIndex().row(), 3);
        QVERIFY(!grid.CurrentRowCueShown());
        QTRY_VERIFY(!CueDrawn(grid, 3));
        QTest::keyClick(&grid, Qt::Key_Up);
        QTRY_VERIFY(CueDrawn(grid, 2));
        QTest::keyClick(&grid, Qt::Key_Escape);  // to the word box
        QVERIFY(!grid.CurrentRowCueShown());
        QTRY_VERIFY(!CueDrawn(grid, 2));
    }

    void TypingAfterEscapeStartsANewWord() {
        ShowHous();
        QTest::keyClick(form->EditWord, Qt::Key_Down);
        QTest::keyClick(form->VList, Qt::Key_Escape);
        QTest::keyClicks(form->EditWord, QStringLiteral("go"));
        QCOMPARE(form->EditWord->text(), QStringLiteral("go"));
    }

    void CtrlCCopiesTheCurrentRow_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("copied");
        QTest::newRow("headword cell") << 0 << 0 << "house\tHaus";
        QTest::newRow("translation cell") << 5 << 1 << "housekeeper\tHaushälterin, Wirtschafterin";
    }
    void CtrlCCopiesTheCurrentRow() {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, copied);
        ShowHous();
        QApplication::clipboard()->setText(QStringLiteral("before"));
        form->VList->setFocus();
        form->VList->setCurrentIndex(form->VList->model()->index(row, column));
        QTest::keyClick(form->VList, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), copied);
        QCOMPARE(form->VList->IsEditing(), false);
    }

    void CtrlQAndCtrlWCloseTheWindowAndSaveTheLanguage_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("inList");
        QTest::newRow("Ctrl+Q in the word box") << int(Qt::Key_Q) << false;
        QTest::newRow("Ctrl+W in the list") << int(Qt::Key_W) << true;
    }
    void CtrlQAndCtrlWCloseTheWindowAndSaveTheLanguage() {
        QFETCH(int, key);
        QFETCH(bool, inList);
        ShowHous();
        QWidget* focus = inList ? static_cast<QWidget*>(form->VList) : form->EditWord;
        focus->setFocus();
        QTest::keyClick(focus, static_cast<Qt::Key>(key), Qt::ControlModifier);
        QVERIFY(!form->isVisible());
        QCOMPARE(fixture->SavedLanguage(), QStringLiteral("German"));
    }

    void CtrlCOnAnEmptyListKeepsTheClipboard() {
        ShowActive();
        QApplication::clipboard()->setText(QStringLiteral("before"));
        form->VList->setFocus();
        QTest::keyClick(form->VList, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
    }
};

QTEST_MAIN(KeyboardHandlersTest)
#include "KeyboardHandlersTest.moc"
