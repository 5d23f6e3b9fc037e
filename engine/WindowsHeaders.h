// <windows.h> as every Windows part of the program includes it: without the
// min and max macros, which break std::min and std::max, and without the
// rarely used parts, which slow the build and bring more macros.
#pragma once

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif
