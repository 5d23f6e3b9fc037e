// UTF-8 to code points and back. The sources arrive as UTF-8 and the word
// lists leave as UTF-8; in between the importers work on code points so
// that every character counts as one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lexivane::import {

// The code points of `bytes`, or nothing when it is not valid UTF-8
// (overlong forms, surrogates and truncated sequences included).
std::optional<std::u32string> DecodeUtf8(std::string_view bytes);

std::string EncodeUtf8(std::u32string_view text);

}  // namespace lexivane::import
