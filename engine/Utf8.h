// UTF-8 to Unicode and back: the one codec of the program and its tools.
// Word lists, arguments, messages and file names arrive as UTF-8; the
// engine and the window speak UTF-16; reports and console output go out as
// UTF-8. Decoding comes in two strengths: strict for what is stored (a word
// list that is not UTF-8 is an error), lenient for what is only shown or
// looked up (an invalid byte becomes U+FFFD and the rest still reads).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lexivane {

inline constexpr char32_t ReplacementCharacter = U'\uFFFD';

// The code points of `bytes`, or nothing when it is not valid UTF-8
// (overlong forms, surrogates, code points past U+10FFFF and cut-off
// sequences included).
std::optional<std::u32string> DecodeUtf8(std::string_view bytes);

// As DecodeUtf8, but each byte that starts no valid sequence becomes
// U+FFFD and decoding goes on at the next byte.
std::u32string DecodeUtf8Lenient(std::string_view bytes);

// DecodeUtf8Lenient as UTF-16, code points past U+FFFF as surrogate pairs:
// text that should be UTF-8 but need not be (a Linux file name, a message
// that quotes one) for a window or a console to show.
std::u16string Utf16FromUtf8Lenient(std::string_view bytes);

std::string EncodeUtf8(std::u32string_view text);
// UTF-16 in; an unpaired surrogate becomes U+FFFD.
std::string EncodeUtf8(std::u16string_view text);

// EncodeUtf8 of UTF-16 text appended to `out`, for a writer that keeps one
// buffer.
void AppendUtf8(std::u16string_view text, std::string& out);

// One UTF-16 unit per code point: those past U+FFFF become U+FFFD. For the
// tools' words, which the engine can only hold in Windows-1252 anyway.
std::u16string ToUtf16(std::u32string_view text);

}  // namespace lexivane
