// The application object: title, icon and desktop name of the program, and
// a last guard around event delivery. Handlers run their bodies through
// RunGuarded already; an exception that still reaches the event loop is
// shown in the same error box, and the program keeps running.
#pragma once

#include <QApplication>

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
