// The toolbar's nine buttons from left to right: two disabled pictures
// (English, then an arrow) that read "from English to", followed by the
// grouped language buttons. Which language a button stands for, and so its
// hint and its flag, comes from the table of languages (Languages.h).
#pragma once

#include <array>
#include <string_view>

#include "Languages.h"

struct ToolBarButton {
    const char* name;
    int imageIndex;  // into the image list (Images.h)
};

inline constexpr std::array<ToolBarButton, 9> ToolBarButtons = {{
    {"ToolButton1", 0},
    {"ToolButton2", 1},
    {"ToolButton9", 0},
    {"ToolButton3", 2},
    {"ToolButton4", 3},
    {"ToolButton5", 4},
    {"ToolButton6", 5},
    {"ToolButton7", 6},
    {"ToolButton8", 7},
}};

// The language a button stands for: a grouped check button; nullptr for the
// two disabled pictures.
constexpr const lexivane::Language* LanguageOf(const ToolBarButton& button) {
    for (const lexivane::Language& language : lexivane::Languages) {
        if (std::string_view(language.buttonName) == button.name) return &language;
    }
    return nullptr;
}
