// See Utf8Path.h. On Windows the conversions go through the program's own
// codec (Utf8.h), which replaces what is not UTF-8 (or UTF-16) instead of
// throwing as std::filesystem::path's own conversions do.
#include "Utf8Path.h"

#include "Utf8.h"

namespace lexivane {

#ifdef _WIN32

std::filesystem::path PathFromUtf8(std::string_view utf8) {
    const std::u16string text = Utf16FromUtf8Lenient(utf8);
    return std::filesystem::path(std::wstring(text.begin(), text.end()));
}

std::string Utf8FromPath(const std::filesystem::path& path) {
    const std::wstring& wide = path.native();
    return EncodeUtf8(std::u16string(wide.begin(), wide.end()));
}

#else

std::filesystem::path PathFromUtf8(std::string_view utf8) {
    return std::filesystem::path(std::string(utf8));
}

std::string Utf8FromPath(const std::filesystem::path& path) { return path.native(); }

#endif

std::string FullPathText(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(path, error);
    return Utf8FromPath(error ? path : full.lexically_normal());
}

}  // namespace lexivane
