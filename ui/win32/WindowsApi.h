// The Windows API with the common controls and the shell. Their headers need
// the base header's types first, an order include sorting must not change.
#pragma once

// clang-format off
#include "WindowsHeaders.h"
#include <commctrl.h>
#include <shellapi.h>
// clang-format on

// A child control's ID where CreateWindowEx takes it, in place of a menu.
inline HMENU IdOf(int id) { return reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)); }
