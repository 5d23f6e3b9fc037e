// The standard error box, and the last guard around the application's event
// delivery. Qt calls an exception that escapes a slot or an event handler
// undefined behaviour, yet the program must report the failure in an error
// box and keep running. The window's entry points go through the form core's
// RunGuarded, whose view shows this box; RunGuarded here catches whatever
// else reaches the event loop, with the same text.
#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <utility>

#include "FormCore.h"

class QWidget;

// Shows message in the standard error box titled with the application title.
void ShowErrorBox(QWidget* parent, const QString& message);

// Replaces what ShowErrorBox does (tests observe the message this way);
// an empty function restores the error box.
using ErrorBoxHandler = std::function<void(QWidget* parent, const QString& message)>;
void SetErrorBoxHandler(ErrorBoxHandler handler);

template <typename Fn>
void RunGuarded(QWidget* parent, Fn&& body) noexcept {
    try {
        std::forward<Fn>(body)();
    } catch (...) {
        try {
            ShowErrorBox(parent, QString::fromStdU16String(lexivane::DescribeCurrentException()));
        } catch (...) {
            // Nothing is left that could report a failing report.
        }
    }
}
