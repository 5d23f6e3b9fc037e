// See ConsoleText.h.
#include "ConsoleText.h"

#ifdef _WIN32
#include <io.h>

#include <string>

#include "Utf8.h"
#include "WindowsHeaders.h"
#endif

namespace lexivane::tools {

#ifdef _WIN32

bool WriteToConsole(void* handle, std::string_view text) {
    DWORD mode = 0;
    // This fails for a file or pipe, and since it precedes the empty check, even empty text
    // returns false there.
    if (!GetConsoleMode(handle, &mode)) return false;
    if (text.empty()) return true;
    const std::u16string utf16 = Utf16FromUtf8Lenient(text);
    // wchar_t is 16 bits on Windows, so units copy one for one and surrogate pairs stay intact.
    const std::wstring wide(utf16.begin(), utf16.end());
    const auto length = static_cast<int>(wide.size());
    DWORD written = 0;
    // A call may take only part of the text: with 10 units and 6 written, the next pass sends the
    // remaining 4.
    for (int done = 0; done < length; done += static_cast<int>(written)) {
        // Success with zero units written must also end the loop, or it would never advance.
        if (!WriteConsoleW(handle, wide.data() + done, static_cast<DWORD>(length - done), &written,
                           nullptr) ||
            written == 0) {
            return false;
        }
    }
    return true;
}

bool WriteText(std::FILE* stream, std::string_view text) {
    void* handle = reinterpret_cast<void*>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
        // What the C run-time holds goes first, in its order.
        std::fflush(stream);
        return WriteToConsole(handle, text);
    }
    // Redirected output skips the UTF-16 conversion; true means the stream accepted every byte,
    // possibly still buffered.
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
}

#else

bool WriteText(std::FILE* stream, std::string_view text) {
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
}

#endif

}  // namespace lexivane::tools
