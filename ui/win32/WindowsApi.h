// The Windows API with the common controls and the shell. Their headers need
// the base header's types first, an order include sorting must not change.
#pragma once

// clang-format off
#include "WindowsHeaders.h"
#include <commctrl.h>
#include <shellapi.h>
// clang-format on
