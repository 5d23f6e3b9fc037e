// The toolbar's nine buttons from left to right: two disabled pictures
// (English, then an arrow) that read "from English to", followed by the
// grouped language buttons.
#pragma once

#include <array>

struct ToolBarButton {
    const char* name;
    int imageIndex;  // into the image list (Images.h)
    const char* hint;  // "" for none
    bool languageButton;  // grouped check button, else a disabled picture
};

inline constexpr std::array<ToolBarButton, 9> ToolBarButtons = {{
    {"ToolButton1", 0, "", false},
    {"ToolButton2", 1, "", false},
    {"ToolButton9", 0, "English", true},
    {"ToolButton3", 2, "German", true},
    {"ToolButton4", 3, "French", true},
    {"ToolButton5", 4, "Dutch", true},
    {"ToolButton6", 5, "Italian", true},
    {"ToolButton7", 6, "Spanish", true},
    {"ToolButton8", 7, "Portuguese", true},
}};
