// See RunningMarker.h.
#include "RunningMarker.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QStandardPaths>
#include <cerrno>

RunningMarker::RunningMarker() {
    Create(QString::fromUtf16(lexivane::RunningMarkerName), QString());
}

RunningMarker::RunningMarker(const QString& name, const QString& folder) { Create(name, folder); }

RunningMarker::~RunningMarker() { Release(); }

namespace {

QString MarkerPath(const QString& name, const QString& folder) {
    const QString where = folder.isEmpty()
                              ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
                              : folder;
    return where.isEmpty() ? QString() : where + QLatin1Char('/') + name;
}

// Whether fd still refers to the file now found at path: the last holder of
// a marker removes it, and a lock on a removed file marks nothing.
bool StillNamedBy(int fd, const QByteArray& path) {
    struct stat opened {};
    struct stat named {};
    return fstat(fd, &opened) == 0 && stat(path.constData(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

}  // namespace

void RunningMarker::Create(const QString& name, const QString& folder) {
    Path = MarkerPath(name, folder);
    if (Path.isEmpty()) return;
    const QByteArray native = QFile::encodeName(Path);
    // A few quick tries cover a marker being removed or probed this instant;
    // none of them waits on another process. A link planted in the marker's
    // place is not followed (the marker would create or lock its target).
    for (int attempt = 0; attempt < 5; ++attempt) {
        const int candidate = ::open(native.constData(),
                                     O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        if (candidate < 0) return;
        if (::flock(candidate, LOCK_SH | LOCK_NB) == 0 && StillNamedBy(candidate, native)) {
            Fd = candidate;
            return;
        }
        ::close(candidate);
        ::usleep(1000);
    }
}

void RunningMarker::Release() {
    if (Fd < 0) return;
    // Only the last holder gets the exclusive lock, and it removes the file.
    if (::flock(Fd, LOCK_EX | LOCK_NB) == 0) ::unlink(QFile::encodeName(Path).constData());
    ::close(Fd);
    Fd = -1;
}

void RunningMarker::LeaveToSystem() {
    if (Fd < 0) return;
    ::close(Fd);
    Fd = -1;
}

bool RunningMarker::IsHeld() const { return Fd >= 0; }

bool RunningMarker::IsRunning(const QString& name, const QString& folder) {
    const QString where = MarkerPath(name, folder);
    if (where.isEmpty()) return false;
    const int probe = ::open(QFile::encodeName(where).constData(),
                             O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (probe < 0) return false;
    const bool held = ::flock(probe, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(probe);
    return held;
}
