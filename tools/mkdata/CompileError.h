// The ways a compilation fails, told apart so that the command line can map
// them to exit codes: options it cannot act on (a language it does not
// know, or one given twice), input that cannot be represented (a bad line
// of a word list, a limit of the data layouts) and files that cannot be
// read or written. Messages are complete, e.g. "words.txt:12: missing tab".
#pragma once

#include <stdexcept>
#include <string>

namespace lexivane::tools {

class OptionError : public std::runtime_error {
  public:
    explicit OptionError(const std::string& message) : std::runtime_error(message) {}
};

class InputError : public std::runtime_error {
  public:
    explicit InputError(const std::string& message) : std::runtime_error(message) {}
};

class FileError : public std::runtime_error {
  public:
    explicit FileError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace lexivane::tools
