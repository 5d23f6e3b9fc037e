// Where the window keeps the chosen language on systems without a registry:
// <configuration folder>/Lexivane/Lexivane.conf, the configuration folder
// being $XDG_CONFIG_HOME when it is an absolute path (a relative one is to
// be ignored, as the XDG base directory rules say), else ~/.config. The
// window's settings store writes the file; the tools read the saved
// language from it.
#pragma once

#ifndef _WIN32

#include <filesystem>

namespace lexivane {

// The home folder is $HOME when it is an absolute path, else the one the
// password database gives. Empty when there is no home folder, or it is
// the root folder: then nothing is saved.
std::filesystem::path UserSettingsFile();

}  // namespace lexivane

#endif
