// Driving the Windows program from another process, as a user's tools
// would: start it, find its window and controls by their IDs, and send
// messages whose replies are written into the program's own memory.
#pragma once

#include <functional>
#include <string>

#include "WindowsHeaders.h"

namespace lexivane::win32::testing {

// How long a wait for something the program is to do may last: generous,
// as the machine may be busy with other work; a wait for something that
// must not happen is short, as it can only end at its bound.
inline constexpr DWORD PatientMs = 30000;
inline constexpr DWORD AbsenceMs = 1000;

// Waits until `done` holds, looking every 50 ms up to the timeout; whether
// it came to hold.
bool WaitUntil(const std::function<bool()>& done, DWORD timeoutMs = PatientMs);

// A started copy of the program; ended (if still running) when dropped.
class RunningCopy {
  public:
    // The program started with arguments (a command line's tail, quoted
    // as it needs).
    explicit RunningCopy(const std::wstring& program, const std::wstring& arguments = L"");
    ~RunningCopy();

    RunningCopy(const RunningCopy&) = delete;
    RunningCopy& operator=(const RunningCopy&) = delete;

    // The copy's main window, waited for up to the timeout; null if none.
    HWND MainWindow(DWORD timeoutMs = 2 * PatientMs);
    HWND Control(int id) { return GetDlgItem(MainWindow(), id); }
    bool IsRunning() const;
    // From the start to the window found, in milliseconds (to a tenth of a
    // second).
    ULONGLONG MillisecondsToWindow() const { return windowFoundAt - startedAt; }
    // Closes the window as its close box does and waits for the process to
    // end; its exit code, or -1 when it did not end in time.
    long Close(DWORD timeoutMs = PatientMs);
    // Waits for the process to end by itself; its exit code, or -1 when it
    // did not end in time.
    long WaitForExit(DWORD timeoutMs = PatientMs);
    // From the start, in milliseconds.
    ULONGLONG MillisecondsSinceStart() const { return GetTickCount64() - startedAt; }
    // Tells the window the desktop session ends, as the system does at log
    // off, and waits for the process to end; its exit code, or -1.
    long EndSession(DWORD timeoutMs = PatientMs);

  private:
    PROCESS_INFORMATION process{};
    HWND window = nullptr;
    ULONGLONG startedAt = 0;
    ULONGLONG windowFoundAt = 0;
};

// A block of memory in the process of `window`, for messages that take a
// pointer to a buffer.
class RemoteBuffer {
  public:
    RemoteBuffer(HWND window, std::size_t size);
    ~RemoteBuffer();

    RemoteBuffer(const RemoteBuffer&) = delete;
    RemoteBuffer& operator=(const RemoteBuffer&) = delete;

    LPARAM Address() const { return reinterpret_cast<LPARAM>(address); }
    bool Write(const void* data, std::size_t size);
    bool Read(void* data, std::size_t size) const;

  private:
    HANDLE process = nullptr;
    void* address = nullptr;
};

// The status bar's simple text (SB_GETTEXTW).
std::u16string StatusText(HWND statusBar);

// A grid cell's text through the grid's own message.
std::u16string CellText(HWND grid, int column, int row);

// An item of a list box (LB_GETTEXT, which the system carries across
// processes).
std::u16string ListItemText(HWND list, int index);

// What a program wrote to its standard output, run to its end.
std::string OutputOf(const std::wstring& commandLine);

// The folder of this test program, with a closing backslash.
std::wstring ThisFolder();

}  // namespace lexivane::win32::testing
