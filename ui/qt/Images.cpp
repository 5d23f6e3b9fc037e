// Renders the SVG pictures; see Images.h.
#include "Images.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <array>

#include "ToolBarButtons.h"

namespace {

// Image i is the flag of the language whose toolbar button shows it; the one
// image no language button shows is the arrow.
QString ImageListFile(int index) {
    for (const ToolBarButton& button : ToolBarButtons) {
        const lexivane::Language* language = LanguageOf(button);
        if (language && button.imageIndex == index) {
            return QStringLiteral(":/images/") + QString::fromLatin1(language->flagImage);
        }
    }
    return QStringLiteral(":/images/arrow-right.svg");
}

constexpr std::array<int, 5> ApplicationIconSizes = {16, 24, 32, 48, 128};

}  // namespace

QPixmap RenderSvg(const QString& path, QSize logicalSize, qreal devicePixelRatio) {
    QImage image(logicalSize * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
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
    return RenderSvg(ImageListFile(index), ImageListSize, devicePixelRatio);
}

QIcon ImageListIcon(int index) {
    QIcon icon;
    for (qreal ratio : {1.0, 2.0}) {
        const QPixmap pixmap = ImageListPixmap(index, ratio);
        icon.addPixmap(pixmap, QIcon::Normal);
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
