// See RunningMutex.h.
#include "RunningMutex.h"

#ifdef _WIN32

#include "WindowsHeaders.h"

namespace lexivane {
namespace {

// Windows wchar_t is 16 bits wide, so the units pass unchanged; the pointer lasts only as long as
// the string's buffer.
const wchar_t* Wide(const std::u16string& text) {
    return reinterpret_cast<const wchar_t*>(text.c_str());
}

}  // namespace

RunningMutex::RunningMutex(const std::u16string& name)
    : Handle(CreateMutexW(nullptr, TRUE, Wide(name))) {}

RunningMutex::~RunningMutex() { Release(); }

void RunningMutex::Release() {
    if (!Handle) return;
    // Fails without effect when another copy created the mutex first, as this thread then owns
    // nothing; the handle still needs closing.
    ReleaseMutex(Handle);
    CloseHandle(Handle);
    Handle = nullptr;
}

bool RunningMutex::Exists(const std::u16string& name) {
    HANDLE probe = OpenMutexW(SYNCHRONIZE, FALSE, Wide(name));
    if (!probe) return false;
    // An open probe would itself keep the mutex alive.
    CloseHandle(probe);
    return true;
}

}  // namespace lexivane

#endif
