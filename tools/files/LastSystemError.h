// The error the last failed system call left: GetLastError on Windows,
// errno elsewhere, as an error code whose message names the reason.
#pragma once

#include <system_error>

#ifdef _WIN32
#include "WindowsHeaders.h"
#else
#include <cerrno>
#endif

namespace lexivane::files {

inline std::error_code LastSystemError() {
#ifdef _WIN32
    return {static_cast<int>(GetLastError()), std::system_category()};
#else
    return {errno, std::generic_category()};
#endif
}

}  // namespace lexivane::files
