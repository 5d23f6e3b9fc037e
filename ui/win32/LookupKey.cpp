// TMainForm's ways of taking text from outside: the lookup key, registered
// as the registry value Hotkey names it (by default Ctrl+Alt+H, "" for
// none) and answered with the clipboard's text, and the text itself, typed
// in by the core once the window is in front. A key that another program
// holds is said once in the status bar: a dictionary that cannot have its
// key is still a dictionary, and an error box at every start would be worse
// than the missing key.
#include "ControlIds.h"
#include "FormCore.h"
#include "Hotkey.h"
#include "MainFrm.h"

using namespace lexivane::win32;

void TMainForm::TypeHandedOverText(const std::u16string& text) {
    if (IsIconic(MainForm)) ShowWindow(MainForm, SW_RESTORE);
    SetForegroundWindow(MainForm);
    Core.RunGuarded([&] { Core.TypeHandedOverText(text); });
}

namespace {

// Whether another Lexivane window runs: then it has the key, and this
// window does not say that the key is taken.
bool AnotherWindowRuns(HWND own) {
    for (HWND window = FindWindowExW(nullptr, nullptr, MainWindowClass, nullptr); window;
         window = FindWindowExW(nullptr, window, MainWindowClass, nullptr)) {
        if (window != own) return true;
    }
    return false;
}

}  // namespace

void TMainForm::RegisterLookupKey() {
    using Problem = lexivane::FormCore::LookupKeyProblem;
    const std::u16string keyText =
        ReadSetting(lexivane::LanguageKeyPath, lexivane::HotkeyValueName, lexivane::DefaultHotkey);
    if (keyText.empty()) return;
    const std::optional<lexivane::Hotkey> key = lexivane::ParseHotkey(keyText);
    if (!key) {
        Core.RunGuarded([&] { Core.LookupKeyUnavailable(keyText, Problem::NamesNoKey); });
        return;
    }
    LookupKeyRegistered =
        RegisterHotKey(MainForm, LookupKeyId, key->modifiers | MOD_NOREPEAT, key->virtualKey);
    if (!LookupKeyRegistered && !AnotherWindowRuns(MainForm)) {
        Core.RunGuarded(
            [&] { Core.LookupKeyUnavailable(keyText, Problem::TakenByAnotherProgram); });
    }
}

void TMainForm::UnregisterLookupKey() {
    if (LookupKeyRegistered) UnregisterHotKey(MainForm, LookupKeyId);
    LookupKeyRegistered = false;
}
