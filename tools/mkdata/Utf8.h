// UTF-8 to code points and back: the only text conversion of the tools.
// Word lists arrive as UTF-8, the engine speaks UTF-16, reports go out as
// UTF-8; keeping the conversion in one place keeps the error handling in
// one place too.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lexivane::tools {

// The code points of `bytes`, or nothing when it is not valid UTF-8
// (overlong forms, surrogates and truncated sequences included).
std::optional<std::u32string> DecodeUtf8(std::string_view bytes);

// As DecodeUtf8, but each invalid byte becomes U+FFFD; for command-line
// words, which are looked up rather than stored.
std::u32string DecodeUtf8Lenient(std::string_view bytes);

std::string EncodeUtf8(std::u32string_view text);
// UTF-16 in; an unpaired surrogate becomes U+FFFD.
std::string EncodeUtf8(std::u16string_view text);

// EncodeUtf8 of UTF-16 text appended to `out`, for a writer that keeps one
// buffer.
void AppendUtf8(std::u16string_view text, std::string& out);

// Code points below U+10000 only; larger ones become U+FFFD.
std::u16string ToUtf16(std::u32string_view text);

// "U+00E9" and so on: how reports and errors name a character.
std::string CodePointName(char32_t c);

}  // namespace lexivane::tools
