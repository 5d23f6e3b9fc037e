// See DialogFont.h.
#include "DialogFont.h"

#include <QFontDatabase>

QFont DialogFont(int pixelHeight, bool bold) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // A size in pixels keeps the height independent of the screen's DPI.
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}
