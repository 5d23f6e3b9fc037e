// The one failure of the file helpers: a file that cannot be read, created,
// written or renamed. The message is complete ("path: what: system reason"),
// so a caller can pass it on under its own error type.
#pragma once

#include <stdexcept>
#include <string>

namespace lexivane::files {

class FileFailure : public std::runtime_error {
  public:
    explicit FileFailure(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace lexivane::files
