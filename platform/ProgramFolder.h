// The folder of the running executable, in the platform's own form (bytes
// on Linux, UTF-16 on Windows), so a folder whose name is not valid UTF-8,
// or outside the ANSI code page, still leads to the files beside the
// program.
#pragma once

#include <filesystem>

namespace lexivane {

// Asks the system (GetModuleFileNameW, /proc/self/exe); `argv0` is the
// fall-back where the system cannot say (it is wrong for a program started
// through PATH). Empty when neither gives an answer.
std::filesystem::path ProgramFolder(const char* argv0 = nullptr);

}  // namespace lexivane
