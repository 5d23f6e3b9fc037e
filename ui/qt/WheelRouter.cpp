// See WheelRouter.h.
#include "WheelRouter.h"

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

// Filters the whole application's events and, for a vertical wheel in its window, walks from the
// focused widget up through its parents until a receiver returns true.
WheelRouter::WheelRouter(QWidget* window) : QObject(window), Window(window) {
    qApp->installEventFilter(this);
}

WheelRouter::~WheelRouter() { qApp->removeEventFilter(this); }

void WheelRouter::SetReceiver(QWidget* control, Receiver receiver) {
    // Setting a receiver again for the same control replaces the earlier one.
    Receivers.insert(control, std::move(receiver));
}

bool WheelRouter::IsForWindow(QObject* watched) const {
    // The application's filter also sees objects that are not widgets, so the type is tested
    // before the cast.
    return watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == Window;
}

bool WheelRouter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel || !IsForWindow(watched)) return false;
    // Sideways wheels are not routed: no receiver takes them.
    const int angleDelta = static_cast<QWheelEvent*>(event)->angleDelta().y();
    if (angleDelta == 0) return false;
    Route(angleDelta);
    return true;  // a wheel nobody handles does nothing, as on the desktop
}

void WheelRouter::Route(int angleDelta) {
    QWidget* control = Window->focusWidget();
    if (!control) control = Window;
    for (; control; control = control->parentWidget()) {
        const auto receiver = Receivers.constFind(control);
        if (receiver != Receivers.cend() && (*receiver)(angleDelta)) return;
        // The walk ends here even if the window has a parent of its own.
        if (control == Window) return;
    }
}
