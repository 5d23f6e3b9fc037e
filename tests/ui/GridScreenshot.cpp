// Test helper run under a virtual X server: the real window over the build's
// data, with German chosen and a word typed, saved as a PNG of the result
// grid to look at. It fails when the search lists nothing or the grid keeps
// repainting once its rows are drawn.
// Usage: GridScreenshot <out.png> [word] [window width]
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cstdio>

#include "MainFrm.h"
#include "ResultGrid.h"

namespace {

class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <out.png> [word] [window width]\n", argv[0]);
        return 2;
    }
    QTemporaryDir settings;
    TMainFormOptions options;
    options.DataPath = QStringLiteral(LEXIVANE_FILES_DIR "/");
    options.SettingsFile = settings.filePath("settings.ini");
    TMainForm form(options);
    if (argc > 3) form.resize(QByteArray(argv[3]).toInt(), form.height());
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;
    QTest::mouseClick(form.ToolButton3, Qt::LeftButton);
    QTest::keyClicks(form.EditWord, QString::fromLocal8Bit(argc > 2 ? argv[2] : "hous"));
    PaintCounter counter(form.VList->viewport());
    QTest::qWait(1000);
    const int settled = counter.paints;
    QTest::qWait(1000);
    std::printf("rows %d, paints in the idle second %d\n", form.VList->Rows()->Count(),
                counter.paints - settled);
    if (!form.grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) return 1;
    return form.VList->Rows()->Count() > 0 && counter.paints == settled ? 0 : 1;
}
