// A second copy of the program for RunningMutexTest, as far as the mutex
// goes: creates the named mutex given as its argument, waits until the
// event named by the second argument is set, then withdraws the mutex as
// the program does at its end.
#include <windows.h>

#include <string>

#include "RunningMutex.h"

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) return 2;
    const std::wstring name = argv[1];
    lexivane::RunningMutex mutex(std::u16string(name.begin(), name.end()));
    HANDLE go = OpenEventW(SYNCHRONIZE, FALSE, argv[2]);
    if (!mutex.IsHeld() || !go) return 3;
    WaitForSingleObject(go, INFINITE);
    CloseHandle(go);
    mutex.Release();
    return 0;
}
