// The global key's text form: the default and what a user may write in the
// registry value, and what is no key.
#include <gtest/gtest.h>

#include "Hotkey.h"

namespace lexivane {
namespace {

TEST(HotkeyTest, ReadsModifiersAndKey) {
    const struct {
        std::u16string text;
        Hotkey key;
    } cases[] = {
        {DefaultHotkey, {HotkeyControl | HotkeyAlt, 'H'}},
        {u" control + SHIFT+l ", {HotkeyControl | HotkeyShift, 'L'}},
        {u"Win+Alt+7", {HotkeyWin | HotkeyAlt, '7'}},
        {u"Ctrl+F1", {HotkeyControl, 0x70}},
        {u"Shift+F24", {HotkeyShift, 0x87}},
        {u"Pause", {0, 0x13}},
        {u"Ctrl+Alt+PageDown", {HotkeyControl | HotkeyAlt, 0x22}},
        {u"Alt+Space", {HotkeyAlt, 0x20}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseHotkey(c.text), c.key) << std::string(c.text.begin(), c.text.end());
    }
}

TEST(HotkeyTest, TextThatNamesNoKeyIsNone) {
    for (const std::u16string text :
         {u"", u" ", u"Ctrl+", u"+H", u"Ctrl+Alt", u"Ctrl+Ctrl+H", u"Ctrl+H+Alt", u"Hyper+H",
          u"Ctrl+F0", u"Ctrl+F25", u"Ctrl+F100", u"Ctrl+\u00C9", u"Ctrl+-", u"Ctrl++", u"HH"}) {
        EXPECT_EQ(ParseHotkey(text), std::nullopt) << std::string(text.begin(), text.end());
    }
}

}  // namespace
}  // namespace lexivane
