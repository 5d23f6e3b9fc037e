// The Windows program's entry: the running mutex, the common controls, the
// main window and its message loop. The mutex is withdrawn when the loop
// ends, before the window is destroyed and the engine freed. When the
// desktop session ends under the program, the window is destroyed at once
// and the process ends without withdrawing the mutex; the system drops it
// with the process.
#include "MainFrm.h"
#include "RunningMutex.h"
#include "WindowsApi.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    lexivane::RunningMutex mutex(u"LexivaneMtx");

    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof(controls);
    controls.dwICC = ICC_BAR_CLASSES | ICC_STANDARD_CLASSES;
    InitCommonControlsEx(&controls);

    TMainForm MainForm(instance);
    if (!MainForm.Create()) return 1;
    MainForm.Show(showCommand);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (MainForm.PreTranslateMessage(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }

    if (MainForm.SessionEnded()) ExitProcess(0);
    mutex.Release();
    MainForm.Destroy();
    return 0;
}
