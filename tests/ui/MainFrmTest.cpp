// Tests of TMainForm as the user meets it: the components stacked from top
// to bottom at every window size, the toolbar wrapping when narrow, the
// language buttons and their pictures, the grid's look and scrolling, the
// tab order, accessible names and the banner link.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "BannerImage.h"
#include "ClickPanel.h"
#include "HomePageAddress.h"
#include "Images.h"
#include "Languages.h"
#include "MainFrm.h"
#include "ResultGrid.h"
#include "SampleRows.h"
#include "SimpleStatusBar.h"
#include "ToolBarButtons.h"

class MainFrmTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<TMainForm> form;

    void ShowForm() {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    // The colour the window shows at a point of one of its widgets.
    QColor ColourAt(QWidget* widget, QPoint at) const {
        return form->grab().toImage().pixelColor(widget->mapTo(form.get(), at));
    }

    // The rows the toolbar's visible buttons occupy.
    int ToolBarRows() const {
        QList<int> tops;
        for (const ToolBarButton& entry : ToolBarButtons) {
            auto* button = form->findChild<QToolButton*>(QString::fromLatin1(entry.name));
            if (button->isVisible() && !tops.contains(button->y())) tops.append(button->y());
        }
        return static_cast<int>(tops.size());
    }

  private slots:
    // The window keeps the chosen language among the user's settings: keep
    // the tests' windows away from the real ones.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { form = std::make_unique<TMainForm>(SampleOptions()); }
    void cleanup() { form.reset(); }

    void ComponentsCarryTheirNamesAndKinds() {
        QCOMPARE(form->objectName(), QStringLiteral("MainForm"));
        QCOMPARE(form->findChild<ClickPanel*>("TopPanel"), form->TopPanel);
        QCOMPARE(form->findChild<BannerImage*>("Image"), form->Image);
        QCOMPARE(form->Image->parentWidget(), form->TopPanel);
        QCOMPARE(form->findChild<QWidget*>("ToolBar"), form->ToolBar);
        QCOMPARE(form->findChild<QLineEdit*>("EditWord"), form->EditWord);
        QCOMPARE(form->findChild<ResultGrid*>("VList"), form->VList);
        QCOMPARE(form->findChild<SimpleStatusBar*>("StatusBar"), form->StatusBar);
        QCOMPARE(form->statusBar(), form->StatusBar);
        QCOMPARE(form->windowTitle(), QStringLiteral("Lexivane"));
    }

    // From top to bottom: the banner panel, the toolbar (as many rows of
    // buttons as the width needs), the word box, the grid taking whatever
    // height is left, and the status bar; all as wide as the window.
    void ComponentsStackAtEveryWindowSize_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("toolBarRows");
        QTest::newRow("as it starts") << QSize(366, 463) << 1;
        QTest::newRow("larger") << QSize(500, 600) << 1;
        QTest::newRow("just too narrow for one row") << QSize(354, 463) << 2;
        QTest::newRow("narrowest") << QSize(230, 463) << 2;
    }
    void ComponentsStackAtEveryWindowSize() {
        QFETCH(QSize, size);
        QFETCH(int, toolBarRows);
        ShowForm();
        form->resize(size);
        QTRY_COMPARE(ToolBarRows(), toolBarRows);
        const int width = form->width();
        const auto top = [&](QWidget* w) { return w->mapTo(form.get(), QPoint()).y(); };
        QCOMPARE(top(form->TopPanel), 0);
        QCOMPARE(form->TopPanel->size(), QSize(width, 50));
        QCOMPARE(top(form->ToolBar), 50);
        QCOMPARE(form->ToolBar->size(), QSize(width, 2 + 38 * toolBarRows + 2));
        QCOMPARE(top(form->EditWord), 50 + form->ToolBar->height());
        QCOMPARE(form->EditWord->size(), QSize(width, 32));
        QCOMPARE(top(form->VList), top(form->EditWord) + 32);
        QCOMPARE(form->VList->width(), width);
        QCOMPARE(top(form->VList) + form->VList->height(), form->height() - 20);
        QCOMPARE(form->StatusBar->geometry(), QRect(0, form->height() - 20, width, 20));
        QCOMPARE(form->VList->columnWidth(1),
                 form->VList->viewport()->width() - form->VList->columnWidth(0) - 2);
    }

    // On one row the buttons follow their table from the left, edge to edge.
    void ToolBarButtonsLineUpInTableOrder() {
        ShowForm();
        for (size_t i = 0; i < ToolBarButtons.size(); ++i) {
            auto* button =
                form->findChild<QToolButton*>(QString::fromLatin1(ToolBarButtons[i].name));
            QCOMPARE(button->geometry(), QRect(2 + 39 * int(i), 2, 39, 38));
        }
    }

    // The banner panel and the toolbar are white wherever nothing is drawn
    // on them; fresh, the word box and the status text are empty.
    void WindowOpensWhiteAndEmpty() {
        ShowForm();
        form->resize(600, 463);
        QTRY_COMPARE(form->Image->width(), 600);
        QCOMPARE(ColourAt(form->TopPanel, QPoint(3, 25)), QColor(Qt::white));
        QCOMPARE(ColourAt(form->ToolBar, QPoint(590, 20)), QColor(Qt::white));
        QVERIFY(form->EditWord->text().isEmpty());
        QVERIFY(form->StatusBar->SimpleText().isEmpty());
        // The word is typed large and bold; the rest uses the dialog font.
        QVERIFY(form->EditWord->font().bold());
        QCOMPARE(form->EditWord->font().pixelSize(), 19);
        QCOMPARE(form->font().pixelSize(), 11);
        QVERIFY(!form->font().bold());
    }

    void WindowStartsAtItsClientSizeWithSmallestOuterSize() {
        ShowForm();
        QCOMPARE(form->size(), QSize(366, 463));
        const QSize frame = form->frameGeometry().size() - form->geometry().size();
        QCOMPARE(form->minimumSize() + frame, QSize(230, 150));
        form->resize(100, 100);
        QCOMPARE(form->size(), form->minimumSize());
    }

    // Resized to 32000 by 32000 the window grew to 1 GB and took over a
    // minute to close; it stays within the screens' whole area.
    void WindowGrowsNoLargerThanTheScreens() {
        ShowForm();
        form->resize(32000, 32000);
        const QSize screens = form->screen()->virtualSize();
        QVERIFY(form->frameGeometry().width() <= screens.width());
        QVERIFY(form->frameGeometry().height() <= screens.height());
    }

    void WindowIsCentredInTheAvailableArea() {
        ShowForm();
        const QRect area = form->screen()->availableGeometry();
        const QPoint offset = form->frameGeometry().center() - area.center();
        QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1,
                 qPrintable(QStringLiteral("off centre by %1,%2").arg(offset.x()).arg(offset.y())));
    }

    // The grid shows its rows from its top-left corner (no headers), one
    // blank row 20 pixels high when empty, and no lines between cells.
    void GridShowsOnlyItsRows() {
        ShowForm();
        ResultGrid* grid = form->VList;
        QCOMPARE(grid->model()->columnCount(), 2);
        QCOMPARE(grid->viewport()->geometry().topLeft(),
                 QPoint(grid->frameWidth(), grid->frameWidth()));
        QCOMPARE(grid->visualRect(grid->model()->index(0, 0)), QRect(0, 0, 0, 20));
        grid->Rows()->AddRows(KeyValueRows({"a=1", "b=2"}));
        grid->setColumnWidth(0, 40);
        QTRY_COMPARE(grid->columnWidth(1), grid->viewport()->width() - 40 - 2);
        form->grab();  // rows take their heights as they are painted
        const QRect first = grid->visualRect(grid->model()->index(0, 1));
        // Where grid lines would run: the cells' right and bottom edges.
        const QColor band =
            ColourAt(grid->viewport(), QPoint(first.right() - 5, first.center().y()));
        QCOMPARE(ColourAt(grid->viewport(), QPoint(first.right(), first.center().y())), band);
        QCOMPARE(ColourAt(grid->viewport(), QPoint(first.right() - 5, first.bottom())), band);
        QCOMPARE(ColourAt(grid->viewport(), QPoint(39, first.bottom())), band);
    }

    // Dragging the scroll bar's thumb moves the rows only when it is released.
    void RowsMoveWhenTheThumbIsReleased() {
        ShowForm();
        ResultGrid* grid = form->VList;
        QStringList rows;
        for (int i = 0; i < 100; ++i) rows.append(QStringLiteral("w%1=v").arg(i));
        grid->Rows()->AddRows(KeyValueRows(rows));
        QScrollBar* bar = grid->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 20);
        bar->setSliderDown(true);
        bar->setSliderPosition(20);
        QCOMPARE(grid->rowAt(0), 0);
        bar->setSliderDown(false);
        QCOMPARE(grid->rowAt(0), 20);
    }

    void BannerIsCentredOrCutAtTheRight_data() {
        QTest::addColumn<int>("panelWidth");
        QTest::addColumn<int>("imageWidth");
        QTest::newRow("narrower than the banner") << 230 << 366;
        QTest::newRow("as wide") << 366 << 366;
        QTest::newRow("wider") << 600 << 600;
    }
    void BannerIsCentredOrCutAtTheRight() {
        QFETCH(int, panelWidth);
        QFETCH(int, imageWidth);
        // The banner picture is drawn centred in the image, which starts at
        // the panel's left edge and is never narrower than the picture.
        QCOMPARE(BannerImage::PlaceInside(QSize(panelWidth, 50)), QRect(0, 0, imageWidth, 50));
        ShowForm();
        form->resize(panelWidth, 463);
        QTRY_COMPARE(form->Image->geometry(), QRect(0, 0, imageWidth, 50));
    }

    void DisabledButtonsShowTheirImagesInFullColour() {
        for (QToolButton* button : {form->ToolButton1, form->ToolButton2}) {
            const QIcon icon = button->icon();
            QCOMPARE(icon.pixmap(QSize(32, 32), QIcon::Disabled).toImage(),
                     icon.pixmap(QSize(32, 32), QIcon::Normal).toImage());
        }
    }

    // Each language button shows its language's flag and names it in its
    // hint; the two pictures before them read "from English to".
    void LanguageButtonsShowTheirLanguage() {
        QCOMPARE(form->LanguageGroup->buttons().size(), qsizetype(lexivane::Languages.size()));
        const auto picture = [](QToolButton* button) {
            return button->icon().pixmap(32, 32).toImage();
        };
        for (const lexivane::Language& language : lexivane::Languages) {
            QToolButton* button = form->ButtonOf(language);
            QCOMPARE(button->objectName(), QString::fromLatin1(language.buttonName));
            QVERIFY(button->toolTip().startsWith(QString::fromLatin1(language.name)));
            QCOMPARE(button->accessibleName(), QString::fromLatin1(language.name));
            const QString flag = QStringLiteral(":/images/") + QLatin1String(language.flagImage);
            QCOMPARE(picture(button), RenderSvg(flag, QSize(32, 32)).toImage());
            QVERIFY(form->LanguageGroup->buttons().contains(button));
        }
        QCOMPARE(picture(form->ToolButton1), picture(form->ToolButton9));
        QCOMPARE(picture(form->ToolButton2),
                 RenderSvg(QStringLiteral(":/images/arrow-right.svg"), QSize(32, 32)).toImage());
        for (QToolButton* decoration : {form->ToolButton1, form->ToolButton2}) {
            QVERIFY(decoration->toolTip().isEmpty());
            QVERIFY(!decoration->accessibleName().isEmpty());
        }
    }

    // One language button stays down, pressing it again keeps it down, the
    // pictures cannot be pressed, and no button takes the focus from the
    // word box.
    void LanguageButtonsFormOneGroupThatStaysDown() {
        QVERIFY(form->LanguageGroup->exclusive());
        QCOMPARE(form->LanguageGroup->checkedButton(), nullptr);
        ShowForm();
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->EditWord->setFocus();
        QTRY_VERIFY(form->EditWord->hasFocus());
        for (QToolButton* decoration : {form->ToolButton1, form->ToolButton2}) {
            QTest::mouseClick(decoration, Qt::LeftButton);
            QVERIFY(!decoration->isChecked());
        }
        QCOMPARE(form->LanguageGroup->checkedButton(), nullptr);
        QTest::mouseClick(form->ToolButton3, Qt::LeftButton);
        QVERIFY(form->ToolButton3->isChecked());
        QTest::mouseClick(form->ToolButton3, Qt::LeftButton);  // pressing the pressed button
        QVERIFY(form->ToolButton3->isChecked());
        QTest::mouseClick(form->ToolButton8, Qt::LeftButton);
        QCOMPARE(form->LanguageGroup->checkedButton(), form->ToolButton8);
        QVERIFY(!form->ToolButton3->isChecked());
        QCOMPARE(QApplication::focusWidget(), form->EditWord);
    }

    void ImagesAreDrawnAtTheirSizes() {
        for (int i = 0; i < ImageListCount; ++i) {
            const QImage image = ImageListPixmap(i).toImage();
            QCOMPARE(image.size(), QSize(32, 32));
            QVERIFY2(image.pixelColor(16, 16).alpha() == 255, qPrintable(QString::number(i)));
        }
        QCOMPARE(BannerPixmap().size(), QSize(366, 50));
        const QIcon icon = ApplicationIcon();
        for (int side : {16, 24, 32, 48, 128}) {
            QVERIFY(icon.availableSizes().contains(QSize(side, side)));
        }
    }

    void HiddenButtonsLeaveNoGap() {
        ShowForm();
        form->ToolButton9->hide();
        form->ToolButton4->hide();
        QTRY_COMPARE(form->ToolButton3->x(), 2 + 2 * 39);
        QCOMPARE(form->ToolButton5->x(), 2 + 3 * 39);
    }

    void TabVisitsOnlyTheGridAndTheWordBox() {
        ShowForm();
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->VList->setFocus();
        QTRY_VERIFY(form->VList->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->EditWord);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->VList);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), form->EditWord);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), form->VList);
    }

    void ControlsHaveAccessibleNames() {
        QCOMPARE(form->EditWord->accessibleName(), QStringLiteral("Word"));
        QCOMPARE(form->VList->accessibleName(), QStringLiteral("Results"));
        QCOMPARE(form->findChild<QWidget*>("StatusText")->accessibleName(),
                 QStringLiteral("Status"));
        QVERIFY(!form->Image->accessibleName().isEmpty());
    }

    void BannerClickOpensTheHomePageOnce() {
        const QUrl home(QString::fromStdU16String(lexivane::HomePageAddress()));
        QList<QUrl> opened;
        form->SetUrlOpener([&](const QUrl& url) { opened.append(url); });
        ShowForm();
        QCOMPARE(form->TopPanel->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(form->Image->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(form->Image, Qt::LeftButton, {}, QPoint(300, 25));
        QCOMPARE(opened, QList<QUrl>{home});
        QTest::mouseClick(form->TopPanel, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(opened.size(), qsizetype(2));
        QTest::mouseClick(form->Image, Qt::RightButton);
        QCOMPARE(opened.size(), qsizetype(2));
        QVERIFY(home.isValid());
        QVERIFY(home.scheme().startsWith(QStringLiteral("http")));
    }

    // A double-click comes from the system as two presses and releases, the
    // second press also reported as a double-click.
    void BannerDoubleClickOpensTheHomePageOnce() {
        int opened = 0;
        form->SetUrlOpener([&](const QUrl&) { ++opened; });
        ShowForm();
        const QPoint onBanner = form->Image->mapTo(form.get(), QPoint(300, 25));
        QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, onBanner);
        QCOMPARE(opened, 1);
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, onBanner);
        QCOMPARE(opened, 2);
    }

    void PressAndReleaseOffTheBannerIsNoClick() {
        int clicks = 0;
        form->SetUrlOpener([&](const QUrl&) { ++clicks; });
        ShowForm();
        QTest::mousePress(form->Image, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseRelease(form->Image, Qt::LeftButton, {}, QPoint(10, 80));
        QCOMPARE(clicks, 0);
    }
};

QTEST_MAIN(MainFrmTest)
#include "MainFrmTest.moc"
