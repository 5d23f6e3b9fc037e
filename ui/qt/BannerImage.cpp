// See BannerImage.h.
#include "BannerImage.h"

#include <QPainter>

#include "Images.h"

BannerImage::BannerImage(QWidget* parent) : ClickPanel(parent) {
    setCursor(Qt::PointingHandCursor);
}

// The height is the panel's own; only the width has a lower bound.
QRect BannerImage::PlaceInside(QSize panelSize) {
    return QRect(0, 0, qMax(panelSize.width(), BannerSize.width()), panelSize.height());
}

QSize BannerImage::sizeHint() const { return BannerSize; }

QPixmap BannerImage::Picture() const {
    const qreal ratio = devicePixelRatioF();
    // The pixmap is fetched again only when the device pixel ratio changes, as on a move to
    // another screen.
    if (FPicture.isNull() || FPicture.devicePixelRatio() != ratio) FPicture = BannerPixmap(ratio);
    return FPicture;
}

void BannerImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // In a widget shorter than the picture the offset turns negative, cutting top and bottom
    // alike.
    const QPoint topLeft((width() - BannerSize.width()) / 2, (height() - BannerSize.height()) / 2);
    painter.drawPixmap(topLeft, Picture());
}
