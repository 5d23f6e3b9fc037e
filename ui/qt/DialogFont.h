// The window's fonts at a given character height in pixels, all in the
// platform's general sans face. The Windows window names "MS Sans Serif"
// and the dialog face "MS Shell Dlg 2", which Windows maps to faces it
// ships; a Linux desktop has neither, and a font matcher given those names
// picks whatever it likes, while the platform's own face is the one the
// user has chosen, with the glyphs and hinting every other program there
// shows.
#pragma once

#include <QFont>

QFont DialogFont(int pixelHeight, bool bold = false);
