// See Application.h.
#include "Application.h"

#include "ApplicationTitle.h"
#include "GuardedCall.h"
#include "Images.h"

// Gives the program its name, desktop entry and icon, then passes each event through a guard and
// answers a quit event itself.
Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QString::fromUtf8(ApplicationTitle));
    setDesktopFileName(QStringLiteral("lexivane"));
    setWindowIcon(ApplicationIcon());
}

bool Application::notify(QObject* receiver, QEvent* event) {
    // Stays false, so the event counts as unhandled, when an exception cuts the delivery short.
    bool result = false;
    RunGuarded(activeWindow(), [&] { result = QApplication::notify(receiver, event); });
    return result;
}

bool Application::event(QEvent* event) {
    // Qt would first close every window, running the close handler.
    if (event->type() == QEvent::Quit) {
        exit(0);
        return true;
    }
    return QApplication::event(event);
}
