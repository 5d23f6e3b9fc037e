// The installed program started as a Windows user starts it: through its
// Start-menu shortcut, and from the installer's finish page with "Run
// Lexivane" ticked. Run by tests/packaging/windows_install_test.sh, which
// sets LEXIVANE_PROGRAM_FOLDER (the installed folder, ending in a
// backslash), LEXIVANE_START_MENU_SHORTCUT (the shortcut's Windows path)
// and LEXIVANE_INSTALLER (the installer's); skipped without them.
#include <gtest/gtest.h>

#include <cwchar>
#include <string>

#include "ControlIds.h"
#include "RemoteWindow.h"
#include "WindowsApi.h"

using namespace lexivane::win32;
using namespace lexivane::win32::testing;

namespace {

std::wstring Setting(const wchar_t* name) {
    const wchar_t* value = _wgetenv(name);
    return value ? value : L"";
}

struct ProgramSearch {
    std::wstring folder;
    HWND found = nullptr;
};

bool IsIn(const std::wstring& path, const std::wstring& folder) {
    return path.size() > folder.size() &&
           _wcsnicmp(path.c_str(), folder.c_str(), folder.size()) == 0;
}

BOOL CALLBACK MatchProgramWindow(HWND window, LPARAM data) {
    auto& search = *reinterpret_cast<ProgramSearch*>(data);
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    if (std::wcscmp(className, MainWindowClass) != 0 || !IsWindowVisible(window)) return TRUE;
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (!process) return TRUE;
    wchar_t path[MAX_PATH] = {};
    DWORD length = MAX_PATH;
    const bool named = QueryFullProcessImageNameW(process, 0, path, &length);
    CloseHandle(process);
    if (named && IsIn(std::wstring(path, length), search.folder)) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

// The window of a copy of the program running from `folder`, waited for up
// to the timeout; null if none showed.
HWND ProgramWindowFrom(const std::wstring& folder, DWORD timeoutMs) {
    ProgramSearch search{folder};
    WaitUntil(
        [&] {
            EnumWindows(MatchProgramWindow, reinterpret_cast<LPARAM>(&search));
            return search.found != nullptr;
        },
        timeoutMs);
    return search.found;
}

// Closes the window as its close box does; true once its process ended.
bool CloseProgram(HWND window) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId);
    PostMessageW(window, WM_CLOSE, 0, 0);
    const bool ended = process && WaitForSingleObject(process, PatientMs) == WAIT_OBJECT_0;
    if (process) CloseHandle(process);
    return ended;
}

struct DialogSearch {
    DWORD processId;
    HWND found = nullptr;
};

BOOL CALLBACK MatchDialog(HWND window, LPARAM data) {
    auto& search = *reinterpret_cast<DialogSearch*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search.processId && IsWindowVisible(window) && GetDlgItem(window, IDOK)) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

TEST(Installed, StartMenuShortcutStartsTheProgram) {
    const std::wstring folder = Setting(L"LEXIVANE_PROGRAM_FOLDER");
    const std::wstring shortcut = Setting(L"LEXIVANE_START_MENU_SHORTCUT");
    if (folder.empty() || shortcut.empty()) GTEST_SKIP() << "no installed program named";
    const auto started = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", shortcut.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    EXPECT_GT(started, 32) << "the shell did not open the shortcut";
    HWND window = ProgramWindowFrom(folder, 2 * PatientMs);
    ASSERT_NE(window, nullptr) << "no window from the Start-menu shortcut";
    EXPECT_TRUE(CloseProgram(window));
}

// The installer with its pages, each answered with its default button
// (Next, Install, Finish), over the copy installed in the folder.
TEST(Installed, FinishPageStartsTheProgram) {
    const std::wstring folder = Setting(L"LEXIVANE_PROGRAM_FOLDER");
    const std::wstring installer = Setting(L"LEXIVANE_INSTALLER");
    if (folder.empty() || installer.empty()) GTEST_SKIP() << "no installer named";
    // /D takes the folder without its closing backslash, last and unquoted.
    std::wstring commandLine = L"\"" + installer + L"\" /D=" + folder.substr(0, folder.size() - 1);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &startup, &process));
    int pages = 0;
    const ULONGLONG end = GetTickCount64() + 180000;
    while (WaitForSingleObject(process.hProcess, 250) == WAIT_TIMEOUT && GetTickCount64() < end) {
        DialogSearch search{process.dwProcessId};
        EnumWindows(MatchDialog, reinterpret_cast<LPARAM>(&search));
        HWND next = search.found ? GetDlgItem(search.found, IDOK) : nullptr;
        if (next && IsWindowVisible(next) && IsWindowEnabled(next)) {
            SendMessageW(next, BM_CLICK, 0, 0);
            ++pages;
        }
    }
    const bool ended = WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0;
    if (!ended) TerminateProcess(process.hProcess, 1);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    ASSERT_TRUE(ended) << "the installer did not finish; " << pages << " pages passed";
    EXPECT_EQ(code, 0u);
    HWND window = ProgramWindowFrom(folder, 2 * PatientMs);
    ASSERT_NE(window, nullptr) << "no window from the finish page's run step";
    EXPECT_TRUE(CloseProgram(window));
}
