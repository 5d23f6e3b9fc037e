// Sends a window's mouse-wheel events where the classic desktop sends them:
// to the control that has the keyboard focus, wherever the mouse is, and,
// when that control does not handle the wheel, on up through its parents to
// the window. Qt gives the wheel to the control under the mouse instead, so
// the router watches the application's events and takes every vertical
// wheel event meant for its window. Controls are offered the wheel only if
// they have a receiver; the window is offered it last.
#pragma once

#include <QHash>
#include <QObject>
#include <functional>

class QWidget;

class WheelRouter : public QObject {
    Q_OBJECT
  public:
    // Given the angle delta (120 a notch, positive away from the user);
    // returns whether it handled the wheel.
    using Receiver = std::function<bool(int angleDelta)>;

    explicit WheelRouter(QWidget* window);
    ~WheelRouter() override;

    void SetReceiver(QWidget* control, Receiver receiver);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool IsForWindow(QObject* watched) const;
    void Route(int angleDelta);

    QWidget* Window;
    QHash<const QWidget*, Receiver> Receivers;
};
