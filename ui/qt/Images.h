// The window's pictures, drawn from the SVG sources in images/ (compiled in
// as Qt resources): the toolbar's image list, the banner and the application
// icon. Rendering happens at the screen's pixel ratio so they stay sharp.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

#include "QtMetrics.h"

// The image list: the flags of the languages at the indexes their toolbar
// buttons give (ToolBarButtons.h), and the right arrow.
inline constexpr int ImageListCount = 8;
inline constexpr QSize ImageListSize = ToQSize(lexivane::form::ImageSize);
inline constexpr QSize BannerSize = ToQSize(lexivane::form::BannerSize);

// One image of the list. The icon draws it at the pixel ratio of the screen
// it is shown on, and shows the same full-colour picture when its button is
// disabled.
QPixmap ImageListPixmap(int index, qreal devicePixelRatio = 1.0);
QIcon ImageListIcon(int index);

QPixmap BannerPixmap(qreal devicePixelRatio = 1.0);

// The application icon in the 16, 24, 32, 48 and 128 pixel squares.
QIcon ApplicationIcon();

// Renders an SVG resource or file into a transparent pixmap of the given
// logical size.
QPixmap RenderSvg(const QString& path, QSize logicalSize, qreal devicePixelRatio = 1.0);
