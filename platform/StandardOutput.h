// How a tool's standard output ends its lines on Windows, where the C
// run-time writes CRLF for "\n" in its default text mode. Text meant for
// people keeps that, as every Windows program's text does; output meant
// for other programs (JSON Lines) is written byte for byte as on Linux.
#pragma once

namespace lexivane {

// Standard output writes "\n" as it is from now on. Does nothing outside
// Windows. Call before anything is written.
void WriteStandardOutputAsBytes();

// A Windows program without a console of its own (the window) writes its
// standard output and error to the console of the program that started
// it, where they are not already sent elsewhere. True when it took that
// console, which it then lets go with FreeConsole once it has nothing to
// say; false outside Windows.
bool UseStartingConsole();

}  // namespace lexivane
