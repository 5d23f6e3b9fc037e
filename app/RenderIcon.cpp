// Build step: renders the application icon's SVG into a PNG of one size for
// the desktop's icon theme. Usage: lexivane-render-icon <in.svg> <size> <out.png>
#include <QGuiApplication>
#include <QPixmap>
#include <cstdio>

#include "Images.h"

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <in.svg> <size> <out.png>\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const int side = QByteArray(argv[2]).toInt();
    const QPixmap icon = RenderSvg(QString::fromLocal8Bit(argv[1]), QSize(side, side));
    if (side <= 0 || !icon.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "%s: cannot render %s at %s pixels\n", argv[0], argv[1], argv[2]);
        return 1;
    }
    return 0;
}
