// See RemoteWindow.h.
#include "RemoteWindow.h"

#include <vector>

#include "ControlIds.h"
#include "ResultGrid.h"
#include "WindowsApi.h"

namespace lexivane::win32::testing {

// Starts other processes, waits on them, and reads text out of windows that belong to them.
// RunningCopy owns one child process, and its calls all lean on MainWindow, IsRunning and
// WaitForExit, with the polling done here. Text readers whose messages need a pointer first place
// a RemoteBuffer in the window's process, send the message with that address, then copy the bytes
// back. The condition here is tested before the clock, so a timeout of 0 still looks once.
bool WaitUntil(const std::function<bool()>& done, DWORD timeoutMs) {
    const ULONGLONG end = GetTickCount64() + timeoutMs;
    for (;;) {
        if (done()) return true;
        if (GetTickCount64() >= end) return false;
        Sleep(50);
    }
}

RunningCopy::RunningCopy(const std::wstring& program, const std::wstring& arguments) {
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    // The quotes keep a path with spaces as one argument. CreateProcessW may write into its
    // command line, hence a local, modifiable string.
    std::wstring commandLine = L"\"" + program + L"\"";
    if (!arguments.empty()) commandLine += L" " + arguments;
    startedAt = GetTickCount64();
    CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                   &startup, &process);
}

// A start that failed left the process handle null, so there is nothing to end or close.
RunningCopy::~RunningCopy() {
    if (!process.hProcess) return;
    if (IsRunning()) {
        TerminateProcess(process.hProcess, 1);
        // TerminateProcess returns before the process is gone; waiting gives it up to ten seconds
        // to let go of what it held.
        WaitForSingleObject(process.hProcess, 10000);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

namespace {

struct WindowSearch {
    DWORD processId;
    HWND found;
};

// Called by EnumWindows for each top-level window; FALSE ends the enumeration at the first match,
// TRUE goes on.
BOOL CALLBACK MatchWindow(HWND window, LPARAM data) {
    auto& search = *reinterpret_cast<WindowSearch*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    if (owner == search.processId && std::wstring(className) == MainWindowClass &&
        IsWindowVisible(window)) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

HWND RunningCopy::MainWindow(DWORD timeoutMs) {
    // A window once found is kept and returned at once, so later calls neither search again nor
    // move windowFoundAt.
    if (window || !process.hProcess) return window;
    WaitUntil(
        [&] {
            WindowSearch search{process.dwProcessId, nullptr};
            EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
            window = search.found;
            // A process that has already ended will show no window, so the wait stops early.
            return window || !IsRunning();
        },
        timeoutMs);
    windowFoundAt = GetTickCount64();
    return window;
}

bool RunningCopy::IsRunning() const {
    // A wait of zero only polls: the handle is signalled once the process has ended, so a timeout
    // means it still runs.
    return process.hProcess && WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT;
}

long RunningCopy::Close(DWORD timeoutMs) {
    // Posted, not sent, so that a busy window cannot hold up the caller past its timeout.
    if (HWND main = MainWindow(0)) PostMessageW(main, WM_CLOSE, 0, 0);
    return WaitForExit(timeoutMs);
}

long RunningCopy::WaitForExit(DWORD timeoutMs) {
    if (WaitForSingleObject(process.hProcess, timeoutMs) != WAIT_OBJECT_0) return -1;
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    return static_cast<long>(code);
}

long RunningCopy::EndSession(DWORD timeoutMs) {
    if (HWND main = MainWindow(0)) {
        DWORD_PTR answer = 0;
        // The query comes before the end, as at a real log off. Each may take up to five seconds,
        // and the second is sent whatever the first answered.
        SendMessageTimeoutW(main, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_BLOCK, 5000,
                            &answer);
        SendMessageTimeoutW(main, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_BLOCK, 5000,
                            &answer);
    }
    return WaitForExit(timeoutMs);
}

RemoteBuffer::RemoteBuffer(HWND window, std::size_t size) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, owner);
    if (process) {
        address = VirtualAllocEx(process, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    }
}

RemoteBuffer::~RemoteBuffer() {
    // MEM_RELEASE requires a size of 0 and frees the whole block; it needs the process handle, so
    // that is closed afterwards.
    if (address) VirtualFreeEx(process, address, 0, MEM_RELEASE);
    if (process) CloseHandle(process);
}

bool RemoteBuffer::Write(const void* data, std::size_t size) {
    return address && WriteProcessMemory(process, address, data, size, nullptr);
}

bool RemoteBuffer::Read(void* data, std::size_t size) const {
    return address && ReadProcessMemory(process, address, data, size, nullptr);
}

std::u16string StatusText(HWND statusBar) {
    // In simple mode the text is read as part 0's.
    const LRESULT length = SendMessageW(statusBar, SB_GETTEXTLENGTHW, 0, 0);
    // The low word holds the length without its terminator: 5 characters need 6 units, 12 bytes.
    const std::size_t units = LOWORD(length) + 1;
    RemoteBuffer buffer(statusBar, units * sizeof(wchar_t));
    std::vector<char16_t> text(units);
    SendMessageW(statusBar, SB_GETTEXTW, 0, buffer.Address());
    if (!buffer.Read(text.data(), units * sizeof(char16_t))) return u"<unreadable>";
    return std::u16string(text.data());
}

std::u16string ListItemText(HWND list, int index) {
    const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, index, 0);
    if (length < 0) return u"<no item>";
    // The system carries a list box's text across processes itself.
    std::vector<wchar_t> text(static_cast<std::size_t>(length) + 1);
    SendMessageW(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    return std::u16string(reinterpret_cast<const char16_t*>(text.data()));
}

std::u16string CellText(HWND grid, int column, int row) {
    // First the length, then the text with room for it.
    GridCellText probe{column, 0};
    RemoteBuffer probeBuffer(grid, sizeof(probe));
    probeBuffer.Write(&probe, sizeof(probe));
    // With a capacity of 0 only the returned length matters; a negative one means no such cell.
    const LRESULT length = SendMessageW(grid, GridGetCellText, row, probeBuffer.Address());
    if (length < 0) return u"<no cell>";
    const GridCellText request{column, static_cast<int>(length) + 1};
    // The text follows the structure in the same block: a length of 5 gives a capacity of 6, so 12
    // bytes after the header.
    const std::size_t size = sizeof(request) + request.capacity * sizeof(char16_t);
    RemoteBuffer buffer(grid, size);
    buffer.Write(&request, sizeof(request));
    SendMessageW(grid, GridGetCellText, row, buffer.Address());
    std::vector<char> bytes(size);
    if (!buffer.Read(bytes.data(), size)) return u"<unreadable>";
    return std::u16string(reinterpret_cast<const char16_t*>(bytes.data() + sizeof(request)),
                          static_cast<std::size_t>(length));
}

std::string OutputOf(const std::wstring& commandLine) {
    SECURITY_ATTRIBUTES inherit{sizeof(inherit), nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) return {};
    // Only the write end is to be inherited by the child.
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    PROCESS_INFORMATION child{};
    std::wstring line = commandLine;
    const bool started = CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                        nullptr, &startup, &child);
    // While this copy of the write end stays open, the pipe never reports its end and the loop
    // below would not finish.
    CloseHandle(writeEnd);
    std::string output;
    if (started) {
        char chunk[4096];
        DWORD got = 0;
        // Read before waiting for the exit: a child that fills the pipe blocks until someone
        // empties it.
        while (ReadFile(readEnd, chunk, sizeof(chunk), &got, nullptr) && got > 0) {
            output.append(chunk, got);
        }
        WaitForSingleObject(child.hProcess, INFINITE);
        CloseHandle(child.hThread);
        CloseHandle(child.hProcess);
    }
    CloseHandle(readEnd);
    return output;
}

std::wstring ThisFolder() {
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    // The + 1 keeps the separator: C:\t\a.exe has its last one at index 4, giving the five
    // characters C:\t\.
    return folder.substr(0, folder.find_last_of(L"\\/") + 1);
}

}  // namespace lexivane::win32::testing
