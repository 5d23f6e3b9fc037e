// See SessionEnd.h. A signal handler may do almost nothing, so it writes one
// byte into a socket pair, and the event loop reacts to that byte whenever
// it gets to run. Until the loop has run once, nothing is shown or chosen
// yet and the start-up may wait for ever on something that never comes (a
// toolkit thread that could not start): a signal then ends the program at
// once, as it would have without a handler.
#include "SessionEnd.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <csignal>

namespace {

int wakeFds[2] = {-1, -1};
volatile std::sig_atomic_t loopRunning = 0;
bool sessionEnded = false;

extern "C" void OnEndSignal(int signal) {
    if (!loopRunning) {
        // Raised again with the default action; it takes effect as the
        // handler returns.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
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
    QObject::connect(notifier, &QSocketNotifier::activated, &application, [] {
        sessionEnded = true;
        QCoreApplication::exit(0);
    });
    // The first thing the loop does once it runs.
    QTimer::singleShot(0, &application, [] { loopRunning = 1; });
}

bool SessionEnded() { return sessionEnded; }
