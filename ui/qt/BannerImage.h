// The banner picture inside the top panel. It is never narrower than the
// picture: the panel gives it at least the banner's width, so a narrower
// window cuts the banner off at the right, and a wider one shows it centred.
#pragma once

#include <QPixmap>

#include "ClickPanel.h"

class BannerImage : public ClickPanel {
    Q_OBJECT
  public:
    explicit BannerImage(QWidget* parent = nullptr);

    // Where the banner goes inside a panel of the given size.
    static QRect PlaceInside(QSize panelSize);

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap Picture() const;

    mutable QPixmap FPicture;
};
