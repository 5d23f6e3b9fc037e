// The two registry helpers that keep the chosen language between runs,
// without Qt: UTF-16 text in and out. The window's settings store wraps
// them for QString.
//
// RegWriteString connects to Machine's registry when one is named (callers
// pass none), opens KeyPath with KEY_WRITE plus ExtraAccess (dropped on
// Windows 2000, which rejects some of those flags) or creates it, and sets
// ValueName to Value as REG_SZ of two bytes a character with no closing
// NUL. It returns the first failing call's error code, 0 on success.
//
// RegReadString gives Default on any failure, and then sets the failing
// call's error code as the thread's last error after the keys are closed;
// on success the stored text up to its first NUL. The stored type is not
// checked.
#pragma once

#ifdef _WIN32

#include <string>

#include "WindowsHeaders.h"

namespace lexivane {

LONG RegWriteString(const std::u16string& Machine, HKEY Root, REGSAM ExtraAccess,
                    const std::u16string& KeyPath, const std::u16string& ValueName,
                    const std::u16string& Value);
std::u16string RegReadString(const std::u16string& Machine, HKEY Root, REGSAM ExtraAccess,
                             const std::u16string& KeyPath, const std::u16string& ValueName,
                             const std::u16string& Default);

}  // namespace lexivane

#endif
