// Where the main window finds its data and keeps the chosen language: the
// program passes the index image built into it and leaves the rest at the
// defaults (the Files folder beside the executable, the current user's
// settings); tests point them at fixtures. They are given to the constructor
// because the window's create handler runs while it is being constructed.
#pragma once

#include <QString>
#include <cstdint>
#include <span>

struct TMainFormOptions {
    // Folder of the definitions files with a trailing separator; "" for the
    // executable's folder + "Files" + separator.
    QString DataPath;
    // The index image. It must outlive the window's create handler, where
    // the engine copies it, or the whole window when IndexImageOutlivesWindow
    // says so (the engine then reads it where it lies).
    std::span<const uint8_t> IndexImage;
    bool IndexImageOutlivesWindow = false;
    // The settings file that holds the chosen language; "" for the current
    // user's. Not used on Windows, where the language lives in the registry.
    QString SettingsFile;
};
