// memfd_create gives an anonymous regular file; /proc/self/fd/N names it,
// and opening that path opens the same file, as a definitions file is.
#include "MemFile.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace lexivane::fuzz {
namespace {

[[noreturn]] void Fail(const char* what) {
    std::perror(what);
    std::abort();
}

}  // namespace

MemFile::MemFile() {
    Fd = ::memfd_create("lexivane-fuzz", MFD_CLOEXEC);
    if (Fd < 0) Fail("memfd_create");
    FilePath = "/proc/self/fd/" + std::to_string(Fd);
}

MemFile::~MemFile() { ::close(Fd); }

void MemFile::Assign(std::span<const uint8_t> bytes) {
    if (::ftruncate(Fd, 0) != 0) Fail("ftruncate");
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t got = ::pwrite(Fd, bytes.data() + written, bytes.size() - written,
                                     static_cast<off_t>(written));
        if (got <= 0) Fail("pwrite");
        written += static_cast<size_t>(got);
    }
}

}  // namespace lexivane::fuzz
