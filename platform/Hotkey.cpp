// See Hotkey.h.
#include "Hotkey.h"

#include <string>

#include "AsciiCase.h"

namespace lexivane {

namespace {

// Turns a text such as "Ctrl+Alt+H" into modifier flags and a key code. ParseHotkey cuts the text
// at each plus from left to right and has Part bring each piece to a plain lower-case form. A
// piece with a plus after it must be in Modifiers, and the last piece goes to KeyCode. The first
// piece that fails ends the parse with nothing, so a half-filled Hotkey never comes out.
struct NamedCode {
    std::string_view name;
    unsigned code;
};

constexpr NamedCode Modifiers[] = {
    {"ctrl", HotkeyControl}, {"control", HotkeyControl}, {"alt", HotkeyAlt},
    {"shift", HotkeyShift},  {"win", HotkeyWin},
};

// Virtual-key codes of the keys with names.
constexpr NamedCode NamedKeys[] = {
    {"space", 0x20}, {"pageup", 0x21}, {"pagedown", 0x22}, {"end", 0x23},
    {"home", 0x24},  {"insert", 0x2D}, {"delete", 0x2E},   {"pause", 0x13},
};
constexpr unsigned FirstFunctionKey = 0x70;  // F1
constexpr unsigned FunctionKeyCount = 24;

// The part in lower-case ASCII without the spaces around it; "" when it
// holds anything else.
std::string Part(std::u16string_view text) {
    const std::size_t first = text.find_first_not_of(u' ');
    const std::size_t last = text.find_last_not_of(u' ');
    // Text that is empty or all spaces leaves both positions at npos, so this comes before the
    // subtraction below.
    if (first == std::u16string_view::npos) return {};
    std::string part;
    for (char16_t c : text.substr(first, last - first + 1)) {
        c = AsciiLower(c);
        if (!((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))) return {};
        part += static_cast<char>(c);
    }
    return part;
}

std::optional<unsigned> KeyCode(const std::string& key) {
    // The key must not be empty, since key[0] is read further down; ParseHotkey turns empty parts
    // away first.
    if (key.size() == 1) {
        const char c = key[0];
        // Letters and digits are their upper-case ASCII codes.
        return static_cast<unsigned>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
    for (const NamedCode& named : NamedKeys) {
        if (key == named.name) return named.code;
    }
    // A lone "f" was answered above as a letter, so key[1] exists, and at most two digits reach
    // std::stoul, which therefore cannot throw. "f24" gives 0x70 + 24 - 1 = 0x87; "f0", "f01" and
    // "f25" give nothing.
    if (key[0] == 'f' && key.size() <= 3 && key.find_first_not_of("0123456789", 1) == key.npos &&
        key[1] != '0') {
        const unsigned number = static_cast<unsigned>(std::stoul(key.substr(1)));
        if (number >= 1 && number <= FunctionKeyCount) return FirstFunctionKey + number - 1;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Hotkey> ParseHotkey(std::u16string_view text) {
    Hotkey hotkey;
    for (;;) {
        const std::size_t plus = text.find(u'+');
        const std::string part = Part(text.substr(0, plus));
        if (part.empty()) return std::nullopt;
        // Without a further plus this is the key, so "Ctrl" alone fails in KeyCode, and "Ctrl+"
        // has already failed on its empty last part.
        if (plus == std::u16string_view::npos) {
            const std::optional<unsigned> key = KeyCode(part);
            if (!key) return std::nullopt;
            hotkey.virtualKey = *key;
            return hotkey;
        }
        unsigned modifier = 0;
        for (const NamedCode& named : Modifiers) {
            if (part == named.name) modifier = named.code;
        }
        // Repeats are found by flag, not by name, so "Ctrl+Control+H" is refused too.
        if (modifier == 0 || (hotkey.modifiers & modifier)) return std::nullopt;
        hotkey.modifiers |= modifier;
        text.remove_prefix(plus + 1);
    }
}

}  // namespace lexivane
