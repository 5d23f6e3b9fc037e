// The words lexivane-lookup reads from standard input when it is given none
// on the command line: one a line, each handed over as soon as its line is
// complete, so that the tool answers a pipe or a coprocess as the lines come
// instead of after the last one. A line ends at "\n" or "\r\n", and the last
// one may lack its end; a byte order mark before the first line, which
// Windows editors write, is no part of its word.
#pragma once

#include <cstdio>
#include <string>

namespace lexivane::tools {

class InputLines {
  public:
    explicit InputLines(std::FILE* in) : In(in) {}

    // The next line, without its end, in `line`; false at the end of the
    // input or when it could not be read (Failed tells).
    bool Next(std::string& line);
    bool Failed() const { return std::ferror(In) != 0; }

  private:
    std::FILE* In;
    bool First = true;
};

}  // namespace lexivane::tools
