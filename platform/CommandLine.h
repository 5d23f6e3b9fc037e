// The program's arguments as UTF-8 text. On Windows the C run-time's argv
// holds them in the ANSI code page, which loses every character outside it,
// so they are taken from the UTF-16 command line instead.
#pragma once

#include <string>
#include <vector>

namespace lexivane {

// Every argument, the program's name first.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

}  // namespace lexivane
