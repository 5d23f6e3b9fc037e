// Signal handlers that only note the signal (std::signal, so that Windows'
// console Ctrl-C is handled too).
#include "DeferredInterruption.h"

#include <csignal>
#include <iterator>

namespace lexivane::files {
namespace {

#ifdef _WIN32
constexpr int Deferred[] = {SIGINT, SIGTERM};
#else
constexpr int Deferred[] = {SIGINT, SIGTERM, SIGHUP};
#endif

volatile std::sig_atomic_t NotedSignal = 0;
void (*Previous[std::size(Deferred)])(int) = {};

extern "C" void NoteSignal(int signal) { NotedSignal = signal; }

}  // namespace

DeferredInterruption::DeferredInterruption() {
    NotedSignal = 0;
    for (size_t k = 0; k < std::size(Deferred); ++k) {
        Previous[k] = std::signal(Deferred[k], NoteSignal);
        // A signal the caller ignores (nohup) stays ignored.
        if (Previous[k] == SIG_IGN) std::signal(Deferred[k], SIG_IGN);
    }
}

DeferredInterruption::~DeferredInterruption() {
    for (size_t k = 0; k < std::size(Deferred); ++k) {
        std::signal(Deferred[k], Previous[k] == SIG_ERR ? SIG_DFL : Previous[k]);
    }
    if (const int signal = NotedSignal) {
        NotedSignal = 0;
        std::raise(signal);
    }
}

bool DeferredInterruption::Pending() { return NotedSignal != 0; }

}  // namespace lexivane::files
