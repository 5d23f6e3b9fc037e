// The one failure of the importers: a source file that cannot be read or
// that breaks its format. The message is complete ("file:line: what", or
// "file: what" when no line applies), ready for the command line to print.
#pragma once

#include <stdexcept>
#include <string>

namespace lexivane::import {

class ImportError : public std::runtime_error {
  public:
    explicit ImportError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace lexivane::import
