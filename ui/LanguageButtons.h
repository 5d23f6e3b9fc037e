// The seven target languages: the toolbar button of each, the name saved as
// the chosen language (also the button's hint) and its definitions file.
// Handlers always visit them in this order, which is not the toolbar order:
// when several buttons should be down, the last one visited wins.
#pragma once

#include <array>

struct LanguageButton {
    const char* buttonName;  // object name of the toolbar button
    const char* languageName;
    const char* fileName;  // inside the data folder
};

inline constexpr std::array<LanguageButton, 7> LanguageButtons = {{
    {"ToolButton3", "German", "German.dat"},
    {"ToolButton4", "French", "French.dat"},
    {"ToolButton5", "Dutch", "Dutch.dat"},
    {"ToolButton6", "Italian", "Italian.dat"},
    {"ToolButton7", "Spanish", "Spanish.dat"},
    {"ToolButton8", "Portuguese", "Portuguese.dat"},
    {"ToolButton9", "English", "English.dat"},
}};
