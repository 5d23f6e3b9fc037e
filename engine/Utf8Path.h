// Paths between UTF-8 text and the platform's own form of a path: bytes on
// POSIX, UTF-16 on Windows. Text that names a file (an argument, a message)
// is UTF-8 inside the program; a path is built from it only here, and files
// are opened only through std::filesystem::path, so no path ever passes
// through the Windows ANSI code page.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lexivane {

// On POSIX the bytes are the path as they are, UTF-8 or not. On Windows
// they are read as UTF-8; a byte sequence that is not UTF-8 becomes U+FFFD,
// which names no file, so the open that follows fails as usual.
std::filesystem::path PathFromUtf8(std::string_view utf8);

// The path as UTF-8 text for messages and the engine's property. On Windows
// a lone surrogate becomes U+FFFD; on POSIX the bytes are kept.
std::string Utf8FromPath(const std::filesystem::path& path);

// The full path, absolute and normalised, as UTF-8 text for messages that
// name a file; the path as given when the system cannot make it absolute.
std::string FullPathText(const std::filesystem::path& path);

}  // namespace lexivane
