// How a copy of the Windows program started with a word hands it to the
// window of the same user that is already open, instead of opening a second
// one: a WM_COPYDATA message to the first window of the main window's class
// in this session whose process runs as this user. The message carries the
// text as UTF-16 units under a tag of its own; the window takes it only
// when the tag is right and the text is at most MaxHandedOverLength units
// with no NUL inside, and answers TRUE when it took it. Also the clipboard's
// text, which --selection, --clipboard and the lookup key hand over.
#pragma once

#include <optional>
#include <string>

#include "WindowsApi.h"

namespace lexivane::win32 {

// dwData of the message: "LXV1".
inline constexpr ULONG_PTR LookupMessageTag = 0x3156584C;

// Hands text (cut to the limit) to the open window and lets it come to the
// front. False when no window of this user takes it.
bool HandOverToRunningWindow(const std::u16string& text);

// The text of a message, or nothing when it is no lookup message.
std::optional<std::u16string> HandedOverText(const COPYDATASTRUCT& message);

// The clipboard's text; "" when it holds none.
std::u16string ClipboardText();

}  // namespace lexivane::win32
