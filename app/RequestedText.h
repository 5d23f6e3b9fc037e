// The text the command line asks to look up, as Qt has it: the words given,
// or the selected text or the clipboard's. The primary selection is read
// where the platform has one (X11, Wayland) and holds text; elsewhere, or
// when nothing is selected, the clipboard is.
#pragma once

#include <QString>
#include <optional>

#include "ProgramCommandLine.h"

// Nothing when the command line asks for no lookup. Needs the application
// object, which connects to the display.
std::optional<QString> RequestedText(const lexivane::LookupRequest& request);
