// The window on a small screen (1024 x 600 device pixels, the offscreen
// platform's screen as SmallScreen.json gives it) at the scale factor that
// CTest sets in QT_SCALE_FACTOR: it first opens inside the screen's
// available area, centred, at the initial size where that fits and cut down
// where it does not; and the flags are drawn at the screen's pixel ratio,
// not scaled from another picture.
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include "FormFixture.h"
#include "FormMetrics.h"
#include "Images.h"

namespace form = lexivane::form;

class WindowScaleTest : public QObject {
    Q_OBJECT

  private slots:
    void FirstPlaceFitsTheScreen() {
        FormFixture fixture;
        QVERIFY(fixture.IsValid());
        const auto form = fixture.Show();
        const QRect area = form->screen()->availableGeometry();
        const QRect outer = form->frameGeometry();
        const QSize frame = outer.size() - form->size();
        // 600 device pixels are 600, 400 and 300 of Qt's at 1, 1.5 and 2.
        const qreal scale = form->devicePixelRatioF();
        QCOMPARE(area.height(), qRound(600 / scale));
        QVERIFY2(area.contains(outer), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                      .arg(outer.x())
                                                      .arg(outer.y())
                                                      .arg(outer.width())
                                                      .arg(outer.height())));
        QVERIFY(qAbs((outer.left() - area.left()) - (area.right() - outer.right())) <= 1);
        QVERIFY(qAbs((outer.top() - area.top()) - (area.bottom() - outer.bottom())) <= 1);
        QCOMPARE(form->width(), form::InitialClientSize.width);
        QCOMPARE(form->height(),
                 qMin(form::InitialClientSize.height, area.height() - frame.height()));
        QVERIFY(outer.width() >= form::MinimumOuterSize.width);
        QVERIFY(outer.height() >= form::MinimumOuterSize.height);
    }

    void FlagsAreDrawnAtThePixelRatio() {
        FormFixture fixture;
        const auto form = fixture.Show();
        const qreal ratio = form->devicePixelRatioF();
        const lexivane::Language& german = *lexivane::FindLanguage("German");
        const QToolButton* button = form->ButtonOf(german);
        const QSize size = button->iconSize();
        const QImage drawn =
            RenderSvg(QStringLiteral(":/images/") + QLatin1String(german.flagImage), size, ratio)
                .toImage();
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
            const QPixmap shown = button->icon().pixmap(size, ratio, mode);
            QCOMPARE(shown.size(), drawn.size());
            QCOMPARE(shown.toImage().convertToFormat(drawn.format()), drawn);
        }
    }
};

QTEST_MAIN(WindowScaleTest)
#include "WindowScaleTest.moc"
