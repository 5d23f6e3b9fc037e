// See StandardOutput.h.
#include "StandardOutput.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#endif

namespace lexivane {

void WriteStandardOutputAsBytes() {
#ifdef _WIN32
    std::fflush(stdout);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
}

}  // namespace lexivane
