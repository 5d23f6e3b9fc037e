// Renders the SVG pictures; see Images.h.
#include "Images.h"

#include <QIconEngine>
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

// One picture of the image list, drawn from its SVG at the size in device
// pixels that it is asked for, so that it is sharp at any scale (at 150 %
// a 200 % picture scaled down is soft); and in full colour in every mode,
// as a disabled button shows it.
class ImageListIconEngine : public QIconEngine {
  public:
    explicit ImageListIconEngine(int index) : Index(index) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        return RenderSvg(ImageListFile(Index), size);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        painter->drawPixmap(rect, RenderSvg(ImageListFile(Index), rect.size(),
                                            painter->device()->devicePixelRatioF()));
    }
    QIconEngine* clone() const override { return new ImageListIconEngine(Index); }

  private:
    int Index;
};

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
    Q_ASSERT(index >= 0 && index < ImageListCount);
    return QIcon(new ImageListIconEngine(index));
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
