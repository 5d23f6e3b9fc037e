// The Windows program's entry: the running mutex, the common controls, the
// main window over the index image built into the program, and its message
// loop. The mutex is withdrawn when the loop
// ends, before the window is destroyed and the engine freed. When the
// desktop session ends under the program, the window is destroyed at once
// and the process ends without withdrawing the mutex; the system drops it
// with the process.
//
// A word to look up (or --selection, --clipboard, both the clipboard here)
// goes to the window this user already has open, and then the program ends
// at once; without such a window it opens its own with the word typed in.
#include <optional>
#include <string>
#include <vector>

#include "BuiltInIndex.h"
#include "CommandLine.h"
#include "LookupMessage.h"
#include "MainFrm.h"
#include "ProgramCommandLine.h"
#include "RunningMarkerName.h"
#include "RunningMutex.h"
#include "StandardOutput.h"
#include "Utf8.h"
#include "WindowsApi.h"

namespace {

// The command line read with the console of the program that started this
// one, if any, for help, the version and usage errors; then let go, so that
// Ctrl+C there does not end the window.
std::optional<int> ReadCommandLine(lexivane::LookupRequest& request) {
    std::vector<std::string> args = lexivane::Utf8Arguments(0, nullptr);
    if (!args.empty()) args.erase(args.begin());
    const bool attached = lexivane::UseStartingConsole();
    const std::optional<int> ended = lexivane::ReadProgramCommandLine(args, request);
    if (attached && !ended) FreeConsole();
    return ended;
}

std::optional<std::u16string> RequestedText(const lexivane::LookupRequest& request) {
    using lexivane::LookupSource;
    if (request.source == LookupSource::None) return std::nullopt;
    // Windows has no selection apart from the clipboard.
    if (request.source != LookupSource::Words) return lexivane::win32::ClipboardText();
    return lexivane::Utf16FromUtf8Lenient(request.words);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    lexivane::LookupRequest request;
    if (const std::optional<int> ended = ReadCommandLine(request)) return *ended;
    lexivane::RunningMutex mutex(lexivane::RunningMarkerName);
    const std::optional<std::u16string> text = RequestedText(request);
    if (text && lexivane::win32::HandOverToRunningWindow(*text)) return 0;

    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof(controls);
    controls.dwICC = ICC_BAR_CLASSES | ICC_STANDARD_CLASSES;
    InitCommonControlsEx(&controls);

    lexivane::FormCoreOptions options;
    options.IndexImage = lexivane::BuiltInIndexImage();
    options.IndexImageOutlivesCore = true;
    TMainForm MainForm(instance, options);
    if (!MainForm.Create()) return 1;
    MainForm.Show(showCommand);
    if (text) MainForm.TypeHandedOverText(*text);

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
