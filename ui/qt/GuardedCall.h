// Runs an event handler's body so that no exception leaves it. Qt calls an
// exception that escapes a slot or an event handler undefined behaviour, yet
// the program must report the failure in an error box and keep running. Every
// entry point from Qt into a handler goes through RunGuarded; handlers that
// call each other directly let exceptions pass, so a failure still ends the
// calling handler at that point.
#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <utility>

class QWidget;

// Shows message in the standard error box titled with the application title.
void ShowErrorBox(QWidget* parent, const QString& message);

// Replaces what ShowErrorBox does (tests observe the message this way);
// an empty function restores the error box.
using ErrorBoxHandler = std::function<void(QWidget* parent, const QString& message)>;
void SetErrorBoxHandler(ErrorBoxHandler handler);

// The text shown for an exception caught in flight.
QString DescribeCurrentException();

template <typename Fn>
void RunGuarded(QWidget* parent, Fn&& body) noexcept {
    try {
        std::forward<Fn>(body)();
    } catch (...) {
        try {
            ShowErrorBox(parent, DescribeCurrentException());
        } catch (...) {
            // Nothing is left that could report a failing report.
        }
    }
}
