// Tests of TMainForm: the component tree and its settings, sizes, the
// toolbar and its button group, the tab order, accessible names and the
// banner link.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QHeaderView>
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
#include "HomePage.h"
#include "Images.h"
#include "Languages.h"
#include "MainFrm.h"
#include "ResultGrid.h"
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
    void init() { form = std::make_unique<TMainForm>(); }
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

    void ComponentsStackFromTopToBottom() {
        ShowForm();
        const int bannerBottom = form->TopPanel->mapTo(form.get(), QPoint(0, 50)).y();
        QCOMPARE(form->TopPanel->mapTo(form.get(), QPoint()).y(), 0);
        QCOMPARE(form->ToolBar->mapTo(form.get(), QPoint()).y(), bannerBottom);
        QCOMPARE(form->EditWord->mapTo(form.get(), QPoint()).y(),
                 bannerBottom + form->ToolBar->height());
        QCOMPARE(form->VList->mapTo(form.get(), QPoint()).y(),
                 bannerBottom + form->ToolBar->height() + 32);
        QCOMPARE(form->VList->mapTo(form.get(), QPoint(0, form->VList->height())).y(),
                 form->height() - 20);
        QCOMPARE(form->StatusBar->geometry().bottom(), form->height() - 1);
    }

    void WindowStartsAtItsClientSizeWithSmallestOuterSize() {
        ShowForm();
        QCOMPARE(form->size(), QSize(366, 463));
        const QSize frame = form->frameGeometry().size() - form->geometry().size();
        QCOMPARE(form->minimumSize() + frame, QSize(230, 150));
        form->resize(100, 100);
        QCOMPARE(form->size(), form->minimumSize());
    }

    void WindowIsCentredInTheAvailableArea() {
        ShowForm();
        const QRect area = form->screen()->availableGeometry();
        const QPoint offset = form->frameGeometry().center() - area.center();
        QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1,
                 qPrintable(QStringLiteral("off centre by %1,%2").arg(offset.x()).arg(offset.y())));
    }

    void ComponentSizesAndFonts() {
        ShowForm();
        QCOMPARE(form->TopPanel->height(), 50);
        QCOMPARE(form->TopPanel->width(), 366);
        QCOMPARE(form->TopPanel->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(form->TopPanel->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(form->Image->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(form->ToolBar->height(), 2 + 38 + 2);
        QCOMPARE(form->ToolBar->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(form->EditWord->height(), 32);
        QVERIFY(form->EditWord->font().bold());
        QCOMPARE(form->EditWord->font().pixelSize(), 19);
        QVERIFY(form->EditWord->text().isEmpty());
        QCOMPARE(form->font().pixelSize(), 11);
        QVERIFY(!form->font().bold());
        QCOMPARE(form->StatusBar->height(), 20);
        QVERIFY(form->StatusBar->SimpleText().isEmpty());
    }

    void GridSettings() {
        ShowForm();
        ResultGrid* grid = form->VList;
        QCOMPARE(grid->model()->columnCount(), 2);
        QVERIFY(grid->horizontalHeader()->isHidden());
        QVERIFY(grid->verticalHeader()->isHidden());
        QVERIFY(!grid->showGrid());
        QCOMPARE(grid->verticalHeader()->defaultSectionSize(), 20);
        QCOMPARE(grid->columnWidth(0), 0);
        QCOMPARE(grid->columnWidth(1), grid->viewport()->width() - 2);
        QVERIFY(!grid->verticalScrollBar()->hasTracking());
        QCOMPARE(grid->editTriggers(), QAbstractItemView::AnyKeyPressed |
                                           QAbstractItemView::EditKeyPressed |
                                           QAbstractItemView::SelectedClicked);
        QCOMPARE(grid->horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    }

    void ResizingKeepsTopAndBottomAndGivesTheGridTheRest() {
        ShowForm();
        const int gridHeight = form->VList->height();
        form->resize(500, 600);
        QTRY_COMPARE(form->VList->height(), gridHeight + 137);
        QCOMPARE(form->TopPanel->height(), 50);
        QCOMPARE(form->EditWord->height(), 32);
        QCOMPARE(form->EditWord->width(), 500);
        QCOMPARE(form->StatusBar->geometry().bottom(), 599);
        QCOMPARE(form->VList->columnWidth(1), form->VList->viewport()->width() - 2);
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

    void ToolBarButtonsFollowTheTable() {
        QList<QToolButton*> inLayoutOrder;
        QLayout* flow = form->ToolBar->layout();
        for (int i = 0; i < flow->count(); ++i) {
            inLayoutOrder.append(qobject_cast<QToolButton*>(flow->itemAt(i)->widget()));
        }
        QCOMPARE(inLayoutOrder.size(), qsizetype(9));
        for (size_t i = 0; i < ToolBarButtons.size(); ++i) {
            const ToolBarButton& entry = ToolBarButtons[i];
            QToolButton* button = inLayoutOrder[int(i)];
            QCOMPARE(button->objectName(), QString::fromLatin1(entry.name));
            QCOMPARE(button->size(), QSize(39, 38));
            QCOMPARE(button->iconSize(), QSize(32, 32));
            const lexivane::Language* language = LanguageOf(entry);
            QVERIFY(button->toolTip().startsWith(language ? QLatin1String(language->name) : ""));
            QCOMPARE(button->isEnabled(), language != nullptr);
            QCOMPARE(button->isCheckable(), language != nullptr);
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
            const QImage shown = button->icon().pixmap(32, 32).toImage();
            QCOMPARE(shown, ImageListPixmap(entry.imageIndex).toImage());
        }
    }

    void DisabledButtonsShowTheirImagesInFullColour() {
        for (QToolButton* button : {form->ToolButton1, form->ToolButton2}) {
            const QIcon icon = button->icon();
            QCOMPARE(icon.pixmap(QSize(32, 32), QIcon::Disabled).toImage(),
                     icon.pixmap(QSize(32, 32), QIcon::Normal).toImage());
        }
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

    void LanguageButtonsFormOneGroupThatStaysDown() {
        QCOMPARE(form->LanguageGroup->buttons().size(), qsizetype(7));
        QVERIFY(form->LanguageGroup->exclusive());
        QCOMPARE(form->LanguageGroup->checkedButton(), nullptr);
        ShowForm();
        form->ToolButton3->click();
        QVERIFY(form->ToolButton3->isChecked());
        form->ToolButton3->click();  // pressing the pressed button
        QVERIFY(form->ToolButton3->isChecked());
        form->ToolButton8->click();
        QVERIFY(form->ToolButton8->isChecked());
        QVERIFY(!form->ToolButton3->isChecked());
        QCOMPARE(form->LanguageGroup->checkedButton(), form->ToolButton8);
    }

    void ButtonOfFollowsTheLanguageTable() {
        for (const lexivane::Language& language : lexivane::Languages) {
            QToolButton* button = form->ButtonOf(language);
            QVERIFY(button);
            QCOMPARE(button->objectName(), QString::fromLatin1(language.buttonName));
            QVERIFY(button->toolTip().startsWith(QString::fromLatin1(language.name)));
            QVERIFY(form->LanguageGroup->buttons().contains(button));
        }
    }

    void ToolBarWrapsAndGrowsWhenNarrow_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("rows");
        QTest::newRow("all on one row") << 366 << 1;
        QTest::newRow("just too narrow") << 354 << 2;
        QTest::newRow("smallest window") << 230 << 2;
    }
    void ToolBarWrapsAndGrowsWhenNarrow() {
        QFETCH(int, width);
        QFETCH(int, rows);
        ShowForm();
        form->resize(width, 463);
        QTRY_COMPARE(ToolBarRows(), rows);
        QCOMPARE(form->ToolBar->height(), 2 + 38 * rows + 2);
        QCOMPARE(form->EditWord->y(), form->ToolBar->geometry().bottom() + 1);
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
    }

    void TabChainKeepsTheOrderOfTheForm() {
        QList<QWidget*> order;
        for (QWidget* w = form->VList; order.size() < 4; w = w->nextInFocusChain()) {
            if (w == form->VList || w == form->ToolBar || w == form->EditWord ||
                w == form->TopPanel) {
                order.append(w);
            }
        }
        QCOMPARE(order, (QList<QWidget*>{form->VList, form->ToolBar, form->EditWord,
                                         form->TopPanel}));
        QCOMPARE(form->ToolBar->focusPolicy(), Qt::NoFocus);
        QCOMPARE(form->TopPanel->focusPolicy(), Qt::NoFocus);
    }

    void ControlsHaveAccessibleNames() {
        QCOMPARE(form->EditWord->accessibleName(), QStringLiteral("Word"));
        QCOMPARE(form->VList->accessibleName(), QStringLiteral("Results"));
        QCOMPARE(form->findChild<QWidget*>("StatusText")->accessibleName(),
                 QStringLiteral("Status"));
        for (const lexivane::Language& language : lexivane::Languages) {
            QCOMPARE(form->ButtonOf(language)->accessibleName(),
                     QString::fromLatin1(language.name));
        }
        QVERIFY(!form->ToolButton1->accessibleName().isEmpty());
        QVERIFY(!form->Image->accessibleName().isEmpty());
    }

    void BannerClickOpensTheHomePageOnce() {
        QList<QUrl> opened;
        form->SetUrlOpener([&](const QUrl& url) { opened.append(url); });
        ShowForm();
        QTest::mouseClick(form->Image, Qt::LeftButton, {}, QPoint(300, 25));
        QCOMPARE(opened, QList<QUrl>{HomePageUrl()});
        QTest::mouseClick(form->TopPanel, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(opened.size(), qsizetype(2));
        QTest::mouseClick(form->Image, Qt::RightButton);
        QCOMPARE(opened.size(), qsizetype(2));
        QVERIFY(HomePageUrl().isValid());
        QVERIFY(HomePageUrl().scheme().startsWith(QStringLiteral("http")));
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
