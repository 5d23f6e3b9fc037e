// See ToolMain.h.
#include "ToolMain.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace lexivane::tools {
namespace {

struct ClosedStreams {
    bool output = false;
    bool error = false;
};

#ifdef _WIN32

ClosedStreams HoldClosedStreams() { return {}; }

#else

bool IsClosed(int fd) { return ::fcntl(fd, F_GETFD) < 0 && errno == EBADF; }

// Opening the null device takes the lowest free number, so the streams are
// filled in order.
ClosedStreams HoldClosedStreams() {
    ClosedStreams closed;
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (!IsClosed(fd)) continue;
        if (fd == STDOUT_FILENO) closed.output = true;
        if (fd == STDERR_FILENO) closed.error = true;
        const int held = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (held >= 0 && held != fd) ::close(held);
    }
    return closed;
}

#endif

// stdout is buffered, so a full disk or a broken pipe shows only at the
// flush; stderr is not, so its failures are already recorded.
int FinishStreams(const char* programName, int exitCode, int outputFailedExit,
                  const ClosedStreams& closed) {
    const bool outputFailed = std::fflush(stdout) != 0 || std::ferror(stdout) || closed.output;
    if (outputFailed) {
        const char* reason = closed.output ? "standard output is closed" : std::strerror(errno);
        std::fprintf(stderr, "%s: cannot write the output: %s\n", programName, reason);
    }
    const bool errorFailed = std::fflush(stderr) != 0 || std::ferror(stderr) || closed.error;
    return outputFailed || errorFailed ? outputFailedExit : exitCode;
}

}  // namespace

int RunTool(const char* programName, int outputFailedExit, const std::function<int()>& body) {
    const ClosedStreams closed = HoldClosedStreams();
    int exitCode = 0;
    try {
        exitCode = body();
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "%s: out of memory\n", programName);
        exitCode = ExitOutOfMemory;
    }
    return FinishStreams(programName, exitCode, outputFailedExit, closed);
}

}  // namespace lexivane::tools
