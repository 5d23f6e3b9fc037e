// The tools' text on its way to the person who reads it. The tools write
// UTF-8; a Windows console shows bytes in its own code page ("HÃ¤user"), so
// text bound for a console goes there as wide characters. Redirected to a
// file or a pipe, and everywhere outside Windows, the bytes are written as
// they are.
#pragma once

#include <cstdio>
#include <string_view>

namespace lexivane::tools {

// Writes UTF-8 text to `stream` (standard output or error); false when it
// could not be written whole.
bool WriteText(std::FILE* stream, std::string_view text);

#ifdef _WIN32
// Writes UTF-8 text to a console's output handle as wide characters; false
// when the handle is no console or the text could not be written whole.
bool WriteToConsole(void* handle, std::string_view text);
#endif

}  // namespace lexivane::tools
