// How every command-line tool of Lexivane starts and ends: a standard
// stream that was closed when the tool started is held by the null device,
// so that no file the tool opens takes its number and receives text meant
// for the terminal; running out of memory ends the tool with a message
// instead of an abort; and output lost on its way out (a full disk, a
// closed pipe or stream, standard error on a full device) is a failure,
// never a success.
#pragma once

#include <functional>

namespace lexivane::tools {

// The exit code of a tool that ran out of memory.
inline constexpr int ExitOutOfMemory = 1;

// Runs `body` (the tool's own main) and returns its exit code, or
// ExitOutOfMemory when an allocation failed; but `outputFailedExit`
// whenever standard output or standard error could not be written
// completely, whatever the body returned (then a message goes to standard
// error if it still can): what the tool had to say was lost.
int RunTool(const char* programName, int outputFailedExit, const std::function<int()>& body);

}  // namespace lexivane::tools
