// The engine's three failures. Expected outcomes of a lookup are result
// codes, not exceptions; these are for corrupt data and failed opens.
#pragma once

#include <stdexcept>
#include <string>

namespace lexivane {

// An array index or stream position out of its range.
class RangeError : public std::runtime_error {
  public:
    RangeError() : std::runtime_error("Range check error") {}
};

// Checked arithmetic that left its integer range.
class OverflowError : public std::runtime_error {
  public:
    OverflowError() : std::runtime_error("Integer overflow") {}
};

// A file that exists but could not be opened. The message reads
// Cannot open file "<full path>". <system reason>
class OpenError : public std::runtime_error {
  public:
    OpenError(const std::string& fullPath, const std::string& reason)
        : std::runtime_error("Cannot open file \"" + fullPath + "\". " + reason) {}
};

}  // namespace lexivane
