// See ClickPanel.h.
#include "ClickPanel.h"

#include <QMouseEvent>

ClickPanel::ClickPanel(QWidget* parent) : QWidget(parent) {}

void ClickPanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    Pressed = true;
    event->accept();
}

void ClickPanel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    const bool wasPressed = Pressed;
    Pressed = false;
    event->accept();
    if (wasPressed && rect().contains(event->position().toPoint())) emit clicked();
}

void ClickPanel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mouseDoubleClickEvent(event);
    // Qt's own handler would take this for a press, and the release after
    // it for a second click.
    Pressed = false;
    event->accept();
}
