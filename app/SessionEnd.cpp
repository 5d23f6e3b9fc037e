// See SessionEnd.h. A signal handler may do almost nothing, so it writes one
// byte into a socket pair, and the event loop reacts to that byte whenever
// it gets to run.
#include "SessionEnd.h"

#include <QCoreApplication>

#ifdef _WIN32

void CatchSessionEnd() {}

void QuitLoopOnSessionEnd(QCoreApplication&) {}

#else

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <csignal>

namespace {

int wakeFds[2] = {-1, -1};

extern "C" void OnEndSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t ignored = ::write(wakeFds[0], &byte, 1);
}

}  // namespace

void CatchSessionEnd() {
    if (wakeFds[0] >= 0) return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, wakeFds) != 0) return;
    struct sigaction action {};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
}

void QuitLoopOnSessionEnd(QCoreApplication& application) {
    CatchSessionEnd();
    if (wakeFds[1] < 0) return;
    auto* notifier = new QSocketNotifier(wakeFds[1], QSocketNotifier::Read, &application);
    // exit() rather than quit(): quit() first asks every window to close,
    // which would run the close handler and save the language.
    QObject::connect(notifier, &QSocketNotifier::activated, &application,
                     [] { QCoreApplication::exit(0); });
}

#endif
