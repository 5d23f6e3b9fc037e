// Where the main window finds its data and keeps the chosen language. The
// defaults are the program's own: the Files folder beside the executable,
// the index image built into the program and the current user's settings.
// Tests point them at fixtures; they are given to the constructor because
// the window's create handler runs while it is being constructed.
#pragma once

#include <QString>
#include <cstdint>
#include <span>

struct TMainFormOptions {
    // Folder of the definitions files with a trailing separator; "" for the
    // executable's folder + "Files" + separator.
    QString DataPath;
    // The index image; empty for the one built into the program. It must
    // outlive the window's create handler (the engine copies it).
    std::span<const uint8_t> IndexImage;
    // The settings file that holds the chosen language; "" for the current
    // user's. Not used on Windows, where the language lives in the registry.
    QString SettingsFile;
};
