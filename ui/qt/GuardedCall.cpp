// The error box; see GuardedCall.h.
#include "GuardedCall.h"

#include <QMessageBox>

#include "ApplicationTitle.h"

namespace {

// Keeps the replacement error handler in a function-local static, created on first use. While it
// is empty, as at the start, ShowErrorBox falls through to the QMessageBox.
ErrorBoxHandler& CurrentHandler() {
    static ErrorBoxHandler handler;
    return handler;
}

}  // namespace

void ShowErrorBox(QWidget* parent, const QString& message) {
    if (const ErrorBoxHandler& handler = CurrentHandler()) {
        handler(parent, message);
        return;
    }
    QMessageBox::critical(parent, QString::fromUtf8(ApplicationTitle), message);
}

void SetErrorBoxHandler(ErrorBoxHandler handler) { CurrentHandler() = std::move(handler); }
