// Test helper run under a virtual X server: the real window over the build's
// data (or over a data folder holding index.img and Files/), with German
// chosen and a word typed, saved as a PNG of the result grid to look at. It
// prints the paints of an idle second, of the grid and of the whole window
// (the word box's blinking caret repaints it), and fails when the search
// lists nothing or the grid keeps repainting once its rows are drawn.
// Usage: GridScreenshot <out.png> [word] [window width] [data folder]
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cstdio>

#include "BuiltInIndex.h"
#include "MainFrm.h"
#include "PaintCounter.h"
#include "ResultGrid.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <out.png> [word] [window width] [data folder]\n", argv[0]);
        return 2;
    }
    QTemporaryDir settings;
    TMainFormOptions options;
    options.DataPath = QStringLiteral(LEXIVANE_FILES_DIR "/");
    options.SettingsFile = settings.filePath("settings.ini");
    options.IndexImage = lexivane::BuiltInIndexImage();
    options.IndexImageOutlivesWindow = true;
    QByteArray index;
    if (argc > 4) {
        const QString folder = QString::fromLocal8Bit(argv[4]);
        QFile image(folder + "/index.img");
        if (!image.open(QIODevice::ReadOnly)) return 1;
        index = image.readAll();
        options.IndexImage = {reinterpret_cast<const uint8_t*>(index.constData()),
                              static_cast<size_t>(index.size())};
        options.IndexImageOutlivesWindow = false;
        options.DataPath = folder + "/Files/";
    }
    TMainForm form(options);
    if (argc > 3) form.resize(QByteArray(argv[3]).toInt(), form.height());
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;
    QTest::mouseClick(form.ToolButton3, Qt::LeftButton);
    QTest::keyClicks(form.EditWord, QString::fromLocal8Bit(argc > 2 ? argv[2] : "hous"));
    PaintCounter counter(form.VList->viewport());
    PaintCounter window(&form);
    for (QWidget* widget : form.findChildren<QWidget*>()) widget->installEventFilter(&window);
    QTest::qWait(1000);
    const int settled = counter.paints;
    const int windowSettled = window.paints;
    QTest::qWait(1000);
    const int idleGridPaints = counter.paints - settled;
    std::printf("rows %d, paints in an idle second: grid %d, whole window %d\n",
                form.VList->Rows()->Count(), idleGridPaints, window.paints - windowSettled);
    // Grabbing paints the window once more.
    if (!form.grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) return 1;
    return form.VList->Rows()->Count() > 0 && idleGridPaints == 0 ? 0 : 1;
}
