// The application object: title, icon and desktop name of the program, and
// a last guard around event delivery. Handlers run their bodies through
// RunGuarded already; an exception that still reaches the event loop is
// shown in the same error box, and the program keeps running. A request to
// quit (the desktop session manager's at log-out) stops the event loop
// without closing the window, so the window's close handler runs only when
// the window itself is closed.
#pragma once

#include <QApplication>

class Application : public QApplication {
    Q_OBJECT
  public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

  protected:
    bool event(QEvent* event) override;
};
