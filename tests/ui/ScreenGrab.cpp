// Test helper: saves the whole screen of the current X display as a PNG once
// the program under test has had time to draw its window.
// Usage: ScreenGrab <out.png> [delay-ms]
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <out.png> [delay-ms]\n", argv[0]);
        return 2;
    }
    QThread::msleep(argc > 2 ? QByteArray(argv[2]).toULong() : 1500);
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    if (screen.isNull() || !screen.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "%s: cannot save %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
