// See Registry.h. Follows the registry calls step by step; every key opened
// is closed on every way out.
#include "Registry.h"

#ifdef _WIN32

#include <vector>

namespace lexivane {
namespace {

const wchar_t* Wide(const std::u16string& text) {
    return reinterpret_cast<const wchar_t*>(text.c_str());
}

// Windows 2000 rejects some access flags that later versions accept.
REGSAM AccessWith(REGSAM base, REGSAM extra) {
    const DWORD version = GetVersion();
    const bool windows2000 = LOBYTE(LOWORD(version)) == 5 && HIBYTE(LOWORD(version)) == 0;
    return windows2000 ? base : base | extra;
}

// The root in use (a remote one when connected) and the opened key, closed
// on every way out.
struct OpenKeys {
    HKEY root = nullptr;
    bool remote = false;
    HKEY key = nullptr;

    ~OpenKeys() {
        if (key) RegCloseKey(key);
        if (remote) RegCloseKey(root);
    }
};

LONG ConnectRoot(const std::u16string& machine, HKEY root, OpenKeys& keys) {
    keys.root = root;
    if (machine.empty()) return ERROR_SUCCESS;
    const LONG result = RegConnectRegistryW(Wide(machine), root, &keys.root);
    keys.remote = result == ERROR_SUCCESS;
    return result;
}

// The registry calls return their error code rather than setting the
// thread's last error, so that code is what a failure reports.
LONG OpenOrCreateForWriting(const std::u16string& keyPath, REGSAM extraAccess, OpenKeys& keys) {
    LONG result =
        RegOpenKeyExW(keys.root, Wide(keyPath), 0, AccessWith(KEY_WRITE, extraAccess), &keys.key);
    if (result == ERROR_SUCCESS) return result;
    keys.key = nullptr;
    result = RegCreateKeyExW(keys.root, Wide(keyPath), 0, nullptr, REG_OPTION_NON_VOLATILE,
                             KEY_WRITE, nullptr, &keys.key, nullptr);
    if (result != ERROR_SUCCESS) keys.key = nullptr;
    return result;
}

LONG ReadValue(const std::u16string& machine, HKEY root, REGSAM extraAccess,
               const std::u16string& keyPath, const std::u16string& valueName,
               std::u16string& value) {
    OpenKeys keys;
    LONG result = ConnectRoot(machine, root, keys);
    if (result != ERROR_SUCCESS) return result;
    result =
        RegOpenKeyExW(keys.root, Wide(keyPath), 0, AccessWith(KEY_READ, extraAccess), &keys.key);
    if (result != ERROR_SUCCESS) {
        keys.key = nullptr;
        return result;
    }
    DWORD size = 0;
    result = RegQueryValueExW(keys.key, Wide(valueName), nullptr, nullptr, nullptr, &size);
    if (result != ERROR_SUCCESS) return result;
    std::vector<BYTE> buffer(size + 2, 0);  // zero-filled, room for a closing NUL
    result = RegQueryValueExW(keys.key, Wide(valueName), nullptr, nullptr, buffer.data(), &size);
    if (result != ERROR_SUCCESS) return result;
    const auto* text = reinterpret_cast<const char16_t*>(buffer.data());
    size_t length = 0;
    while (length < size / 2 && text[length] != 0) ++length;
    value.assign(text, length);
    return ERROR_SUCCESS;
}

}  // namespace

LONG RegWriteString(const std::u16string& Machine, HKEY Root, REGSAM ExtraAccess,
                    const std::u16string& KeyPath, const std::u16string& ValueName,
                    const std::u16string& Value) {
    OpenKeys keys;
    LONG result = ConnectRoot(Machine, Root, keys);
    if (result != ERROR_SUCCESS) return result;
    result = OpenOrCreateForWriting(KeyPath, ExtraAccess, keys);
    if (result != ERROR_SUCCESS) return result;
    // Two bytes a character, no terminating NUL: the reader stops at the
    // stored size.
    return RegSetValueExW(keys.key, Wide(ValueName), 0, REG_SZ,
                          reinterpret_cast<const BYTE*>(Value.data()),
                          static_cast<DWORD>(2 * Value.size()));
}

std::u16string RegReadString(const std::u16string& Machine, HKEY Root, REGSAM ExtraAccess,
                             const std::u16string& KeyPath, const std::u16string& ValueName,
                             const std::u16string& Default) {
    std::u16string value;
    const LONG result = ReadValue(Machine, Root, ExtraAccess, KeyPath, ValueName, value);
    if (result == ERROR_SUCCESS) return value;
    SetLastError(static_cast<DWORD>(result));  // after the keys are closed
    return Default;
}

}  // namespace lexivane

#endif
