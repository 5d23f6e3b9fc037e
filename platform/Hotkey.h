// The key that works everywhere on Windows: pressed in any program, it looks
// the clipboard's text up in the running window. Its text form is what the
// registry value `Hotkey` holds and the README shows ("Ctrl+Alt+H"); the
// window registers it with RegisterHotKey, whose modifier flags and
// virtual-key codes a parsed key carries. Ctrl+Alt+H by default: Ctrl+Alt
// is where Windows puts its own shortcut keys, and H is a letter that no
// common keyboard layout types with AltGr (which is Ctrl+Alt to the system),
// so the key takes no letter away from anyone's typing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lexivane {

inline constexpr char16_t DefaultHotkey[] = u"Ctrl+Alt+H";
// Under the settings key (LanguageKeyPath); "" turns the key off.
inline constexpr char16_t HotkeyValueName[] = u"Hotkey";

// Modifier flags as RegisterHotKey takes them.
inline constexpr unsigned HotkeyAlt = 0x1;
inline constexpr unsigned HotkeyControl = 0x2;
inline constexpr unsigned HotkeyShift = 0x4;
inline constexpr unsigned HotkeyWin = 0x8;

struct Hotkey {
    unsigned modifiers = 0;
    unsigned virtualKey = 0;

    bool operator==(const Hotkey&) const = default;
};

// Modifiers (Ctrl or Control, Alt, Shift, Win), each at most once, then one
// key (a letter, a digit, F1 to F24, Space, Insert, Delete, Home, End,
// PageUp, PageDown, Pause), joined by "+"; letter case and spaces around
// the parts do not matter. Nothing when the text names no such key.
std::optional<Hotkey> ParseHotkey(std::u16string_view text);

}  // namespace lexivane
