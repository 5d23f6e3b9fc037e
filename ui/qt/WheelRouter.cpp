// See WheelRouter.h.
#include "WheelRouter.h"

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

WheelRouter::WheelRouter(QWidget* window) : QObject(window), window(window) {
    qApp->installEventFilter(this);
}

WheelRouter::~WheelRouter() { qApp->removeEventFilter(this); }

void WheelRouter::SetReceiver(QWidget* control, Receiver receiver) {
    receivers.insert(control, std::move(receiver));
}

bool WheelRouter::isForWindow(QObject* watched) const {
    return watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == window;
}

bool WheelRouter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel || !isForWindow(watched)) return false;
    // Sideways wheels are not routed: no receiver takes them.
    const int angleDelta = static_cast<QWheelEvent*>(event)->angleDelta().y();
    if (angleDelta == 0) return false;
    route(angleDelta);
    return true;  // a wheel nobody handles does nothing, as on the desktop
}

void WheelRouter::route(int angleDelta) {
    QWidget* control = window->focusWidget();
    if (!control) control = window;
    for (; control; control = control->parentWidget()) {
        const auto receiver = receivers.constFind(control);
        if (receiver != receivers.cend() && (*receiver)(angleDelta)) return;
        if (control == window) return;
    }
}
