// Tests that an exception leaving an event handler is shown in the standard
// error box titled "Lexivane" and that the program goes on: through
// RunGuarded, through the window's own bindings, and through the
// application's last guard around event delivery.
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "Application.h"
#include "BannerImage.h"
#include "GuardedCall.h"
#include "MainFrm.h"
#include "SampleRows.h"

namespace {

struct ShownBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Watches for the next modal message box, notes what it shows and closes it.
class BoxCloser {
  public:
    BoxCloser() {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            shown.append({box->windowTitle(), box->text(), box->icon()});
            box->accept();
        });
        timer.start();
    }
    QList<ShownBox> shown;

  private:
    QTimer timer;
};

// A widget whose handler fails on every click.
class FailingWidget : public QWidget {
  public:
    int presses = 0;

  protected:
    void mousePressEvent(QMouseEvent*) override {
        ++presses;
        throw std::runtime_error("Range check error");
    }
};

}  // namespace

class GuardedCallTest : public QObject {
    Q_OBJECT

  private slots:
    // Keep the window's saved language away from the user's real settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup() { SetErrorBoxHandler(nullptr); }

    void ExceptionIsShownInTheErrorBoxAndTheCallerGoesOn() {
        BoxCloser closer;
        bool after = false;
        RunGuarded(nullptr, [] { throw std::runtime_error("Integer overflow"); });
        after = true;
        QVERIFY(after);
        QCOMPARE(closer.shown.size(), qsizetype(1));
        QCOMPARE(closer.shown[0].title, QStringLiteral("Lexivane"));
        QCOMPARE(closer.shown[0].text, QStringLiteral("Integer overflow"));
        QCOMPARE(closer.shown[0].icon, QMessageBox::Critical);
    }

    void AnyThrownValueIsReported() {
        QStringList messages;
        SetErrorBoxHandler([&](QWidget*, const QString& message) { messages.append(message); });
        RunGuarded(nullptr, [] { throw 42; });
        RunGuarded(nullptr, [] {});
        QCOMPARE(messages, QStringList{QStringLiteral("Unknown error")});
    }

    void WindowBindingsRunTheirHandlersGuarded() {
        // A failing URL opener makes the banner's click handler throw.
        QStringList messages;
        SetErrorBoxHandler([&](QWidget*, const QString& message) { messages.append(message); });
        TMainForm form(SampleOptions());
        form.SetUrlOpener([](const QUrl&) { throw std::runtime_error("no browser"); });
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::mouseClick(form.Image, Qt::LeftButton);
        QTest::mouseClick(form.Image, Qt::LeftButton);
        QCOMPARE(messages,
                 (QStringList{QStringLiteral("no browser"), QStringLiteral("no browser")}));
        QTest::keyClicks(form.EditWord, "still typing");
        QCOMPARE(form.EditWord->text(), QStringLiteral("still typing"));
    }

    void EventLoopGuardCatchesWhatHandlersLetThrough() {
        BoxCloser closer;
        FailingWidget widget;
        widget.resize(100, 100);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QTest::mouseClick(&widget, Qt::LeftButton);
        QTest::mouseClick(&widget, Qt::LeftButton);
        QCOMPARE(widget.presses, 2);
        QCOMPARE(closer.shown.size(), qsizetype(2));
        QCOMPARE(closer.shown[1].title, QStringLiteral("Lexivane"));
        QCOMPARE(closer.shown[1].text, QStringLiteral("Range check error"));
    }
};

int main(int argc, char* argv[]) {
    Application application(argc, argv);
    GuardedCallTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "GuardedCallTest.moc"
