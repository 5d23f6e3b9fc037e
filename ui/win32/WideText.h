// The engine's UTF-16 text and the Windows API's wide strings are the same
// units under two types (wchar_t is 16 bits on Windows).
#pragma once

#include <string>
#include <string_view>

namespace lexivane::win32 {

inline const wchar_t* Wide(const std::u16string& text) {
    return reinterpret_cast<const wchar_t*>(text.c_str());
}

// The program's own ASCII texts (the title, the languages' names) as wide
// text: each character is its own UTF-16 unit.
inline std::wstring WidenAscii(std::string_view ascii) {
    return std::wstring(ascii.begin(), ascii.end());
}

inline std::u16string FromWide(const wchar_t* text, std::size_t length) {
    return std::u16string(reinterpret_cast<const char16_t*>(text), length);
}

}  // namespace lexivane::win32
