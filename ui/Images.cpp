// Renders the SVG pictures; see Images.h.
#include "Images.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <array>

namespace {

// Turns SVG resources into pixmaps and icons through one shared renderer. An image index is simply
// a position in this table, so reordering the entries changes the picture each index gives. Icons
// are built by rendering the same picture several times, at two pixel ratios or at several sizes.
constexpr std::array<const char*, ImageListCount> ImageListFiles = {
    ":/images/flag-uk.svg", ":/images/arrow-right.svg", ":/images/flag-de.svg",
    ":/images/flag-fr.svg", ":/images/flag-nl.svg",     ":/images/flag-it.svg",
    ":/images/flag-es.svg", ":/images/flag-pt.svg",
};

constexpr std::array<int, 5> ApplicationIconSizes = {16, 24, 32, 48, 128};

}  // namespace

// The image is allocated in device pixels: a logical 16 by 16 at ratio 2 is drawn as 32 by 32.
// Setting the ratio on the finished pixmap makes it still lay out as 16 by 16.
QPixmap RenderSvg(const QString& path, QSize logicalSize, qreal devicePixelRatio) {
    QImage image(logicalSize * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, which would show wherever the SVG paints nothing.
    image.fill(Qt::transparent);
    QSvgRenderer renderer(path);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QPixmap ImageListPixmap(int index, qreal devicePixelRatio) {
    Q_ASSERT(index >= 0 && index < ImageListCount);
    return RenderSvg(QString::fromLatin1(ImageListFiles[index]), ImageListSize, devicePixelRatio);
}

QIcon ImageListIcon(int index) {
    QIcon icon;
    for (qreal ratio : {1.0, 2.0}) {
        const QPixmap pixmap = ImageListPixmap(index, ratio);
        icon.addPixmap(pixmap, QIcon::Normal);
        // Registering the same pixmap for the disabled state keeps Qt from deriving a greyed one.
        icon.addPixmap(pixmap, QIcon::Disabled);
    }
    return icon;
}

QPixmap BannerPixmap(qreal devicePixelRatio) {
    return RenderSvg(QStringLiteral(":/images/banner.svg"), BannerSize, devicePixelRatio);
}

QIcon ApplicationIcon() {
    QIcon icon;
    for (int side : ApplicationIconSizes) {
        icon.addPixmap(RenderSvg(QStringLiteral(":/images/lexivane.svg"), QSize(side, side)));
    }
    return icon;
}
