// The Windows program driven from outside, as a user would drive it: started
// from its folder (the data in Files/ beside it), its controls found by
// their IDs and read back through their own messages. Run under Wine with a
// virtual display; with LEXIVANE_SCREENSHOT_READY and _DONE set (Windows
// paths), the first test creates the READY file once "house" is listed in
// German and waits for DONE, so a screenshot can be taken in between. With
// LEXIVANE_PROGRAM_FOLDER set (a Windows folder path ending in a backslash),
// the program and lookup tool installed there are tested instead of the
// ones built beside the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "ControlIds.h"
#include "Languages.h"
#include "LookupMessage.h"
#include "LookupOutput.h"
#include "PixelCanvas.h"
#include "Registry.h"
#include "RemoteWindow.h"
#include "ResultGrid.h"
#include "RunningMutex.h"
#include "ToolBarButtons.h"
#include "WindowsApi.h"

using namespace lexivane;
using namespace lexivane::win32;
using namespace lexivane::win32::testing;

namespace {

const std::u16string MutexName = u"LexivaneMtx";

std::wstring ProgramFolder() {
    const wchar_t* folder = _wgetenv(L"LEXIVANE_PROGRAM_FOLDER");
    return folder && *folder ? std::wstring(folder) : ThisFolder();
}

std::wstring Program() { return ProgramFolder() + L"lexivane.exe"; }

int CommandOf(const Language& language) {
    for (std::size_t i = 0; i < ToolBarButtons.size(); ++i) {
        if (LanguageOf(ToolBarButtons[i]) == &language) return ToolButtonCommand(i);
    }
    return -1;
}

const Language& German() { return *FindLanguage("German"); }

// The languages whose buttons are down.
std::string PressedLanguages(HWND toolBar) {
    std::string pressed;
    for (const Language& language : Languages) {
        if (SendMessageW(toolBar, TB_ISBUTTONCHECKED, CommandOf(language), 0)) {
            pressed += std::string(pressed.empty() ? "" : " ") + language.name;
        }
    }
    return pressed;
}

void SaveLanguage(const std::wstring& name) {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Lexivane", 0, nullptr, 0, KEY_SET_VALUE,
                        nullptr, &key, nullptr) == 0) {
        RegSetValueExW(key, L"Language", 0, REG_SZ, reinterpret_cast<const BYTE*>(name.c_str()),
                       static_cast<DWORD>(name.size() * sizeof(wchar_t)));
        RegCloseKey(key);
    }
}

// The control that has the keyboard focus in the window's thread.
HWND FocusIn(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
    return info.hwndFocus;
}

void ForgetLanguage() {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Lexivane", 0, KEY_SET_VALUE, &key) == 0) {
        RegDeleteValueW(key, L"Language");
        RegCloseKey(key);
    }
}

// The grid's rows as the lookup tool prints them.
std::string GridAsLookupText(HWND grid) {
    tools::WordResult result;
    const int rows = static_cast<int>(SendMessageW(grid, GridGetRowCount, 0, 0));
    for (int row = 0; row < rows; ++row) {
        result.rows.emplace_back(CellText(grid, 0, row), CellText(grid, 1, row));
    }
    return tools::FormatText(result, false);
}

std::string WithoutCarriageReturns(std::string text) {
    std::erase(text, '\r');
    return text;
}

// The status the window shows for rows the lookup tool printed, one a line
// (the tool prints the count on standard error).
std::string StatusOfRows(const std::string& rows) {
    return " Entries: " + std::to_string(std::count(rows.begin(), rows.end(), '\n'));
}

std::string Utf8(const std::u16string& text) {
    std::string bytes(text.size() * 3, '\0');
    const int length = WideCharToMultiByte(
        CP_UTF8, 0, reinterpret_cast<const wchar_t*>(text.data()), static_cast<int>(text.size()),
        bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr);
    bytes.resize(length > 0 ? length : 0);
    return bytes;
}

// Lets the screenshot be taken when the test is run for one.
void PauseForScreenshot() {
    const wchar_t* ready = _wgetenv(L"LEXIVANE_SCREENSHOT_READY");
    const wchar_t* done = _wgetenv(L"LEXIVANE_SCREENSHOT_DONE");
    if (!ready || !done) return;
    HANDLE marker = CreateFileW(ready, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (marker != INVALID_HANDLE_VALUE) CloseHandle(marker);
    WaitUntil([&] { return GetFileAttributesW(done) != INVALID_FILE_ATTRIBUTES; });
}

// Drawing the rows settles their heights, which moves the rows below;
// whether the grid came to rest.
bool GridSettled(HWND grid) {
    return WaitUntil([&] {
        UpdateWindow(grid);
        return !GetUpdateRect(grid, nullptr, FALSE);
    });
}

}  // namespace

// The program started with German saved and a word typed into the word
// box, its controls at hand.
class GermanWindow : public ::testing::Test {
  protected:
    void Start(const wchar_t* typed) {
        SaveLanguage(L"German");
        running = std::make_unique<RunningCopy>(Program());
        main = running->MainWindow();
        ASSERT_NE(main, nullptr) << "no window";
        toolBar = running->Control(ToolBarId);
        word = running->Control(EditWordId);
        grid = running->Control(VListId);
        SendMessageW(word, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(typed));
        // Points on the grid mean a row only once its heights settled.
        ASSERT_TRUE(GridSettled(grid)) << "the grid kept changing";
    }

    std::unique_ptr<RunningCopy> running;
    HWND main = nullptr;
    HWND toolBar = nullptr;
    HWND word = nullptr;
    HWND grid = nullptr;
};

TEST(Window, ListsTheLookupRowsOfHouseInGermanAndRemembersGerman) {
    ForgetLanguage();
    {
        RunningCopy copy(Program());
        HWND main = copy.MainWindow();
        ASSERT_NE(main, nullptr) << "no window";
        std::printf("lexivane.exe showed its window %llu ms after its start\n",
                    copy.MillisecondsToWindow());
        HWND toolBar = copy.Control(ToolBarId);
        EXPECT_EQ(PressedLanguages(toolBar), "");
        EXPECT_TRUE(RunningMutex::Exists(MutexName));

        // German pressed as a click presses it, then the word typed.
        const int german = CommandOf(German());
        SendMessageW(toolBar, TB_CHECKBUTTON, german, MAKELPARAM(TRUE, 0));
        SendMessageW(main, WM_COMMAND, MAKEWPARAM(german, BN_CLICKED),
                     reinterpret_cast<LPARAM>(toolBar));
        SendMessageW(copy.Control(EditWordId), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"house"));

        const std::string expected = WithoutCarriageReturns(
            OutputOf(L"\"" + ProgramFolder() + L"lexivane-lookup.exe\" --lang German house"));
        ASSERT_NE(expected.find("house="), std::string::npos) << expected;
        EXPECT_EQ(GridAsLookupText(copy.Control(VListId)), expected);
        EXPECT_EQ(Utf8(StatusText(copy.Control(StatusBarId))), StatusOfRows(expected));
        EXPECT_EQ(PressedLanguages(toolBar), "German");
        PauseForScreenshot();
        EXPECT_EQ(copy.Close(), 0);
    }
    // The mutex went with the window; the language stayed.
    EXPECT_FALSE(RunningMutex::Exists(MutexName));
    RunningCopy again(Program());
    ASSERT_NE(again.MainWindow(), nullptr) << "no window on the second start";
    EXPECT_EQ(PressedLanguages(again.Control(ToolBarId)), "German");
    EXPECT_EQ(again.Close(), 0);
}

TEST(Window, SecondCopyRunsBesideTheFirst) {
    RunningCopy first(Program());
    ASSERT_NE(first.MainWindow(), nullptr);
    RunningCopy second(Program());
    ASSERT_NE(second.MainWindow(), nullptr) << "the second copy did not open its window";
    EXPECT_NE(first.MainWindow(), second.MainWindow());
    EXPECT_TRUE(first.IsRunning());
    EXPECT_EQ(second.Close(), 0);
    // The first copy still holds the mutex.
    EXPECT_TRUE(RunningMutex::Exists(MutexName));
    EXPECT_EQ(first.Close(), 0);
    EXPECT_FALSE(RunningMutex::Exists(MutexName));
}

TEST_F(GermanWindow, WheelMovesTheFocusToTheGridWhereACellCanBeEdited) {
    ASSERT_NO_FATAL_FAILURE(Start(L"house"));
    RunningCopy& copy = *running;
    ASSERT_GT(SendMessageW(grid, GridGetRowCount, 0, 0), 2);
    EXPECT_EQ(FocusIn(main), word);

    // Turned over the grid, the wheel still belongs to the focused word box:
    // the form's wheel sends the grid to its last row, which takes the focus,
    // and leaves the current row. The rows drawn there grow to their text;
    // the last row stays in view as they do, and a second notch, now the
    // grid's own, keeps it there.
    const int last = static_cast<int>(SendMessageW(grid, GridGetRowCount, 0, 0)) - 1;
    for (const int notch : {1, 2}) {
        SCOPED_TRACE(notch);
        SendMessageW(grid, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
        EXPECT_EQ(FocusIn(main), grid);
        ASSERT_TRUE(GridSettled(grid));
        EXPECT_TRUE(SendMessageW(grid, GridIsRowInView, last, 0));
        EXPECT_EQ(SendMessageW(grid, GridGetCurrentRow, 0, 0), 0);
    }
    // A wheel of fine steps: three thirds of a notch away from the user
    // make one, which shows the first row.
    for (const int third : {1, 2, 3}) {
        SendMessageW(grid, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA / 3), 0);
        EXPECT_EQ(SendMessageW(grid, GridGetTopRow, 0, 0) == 0, third == 3) << third;
    }

    // F2 edits the current cell; Enter keeps the text in the shown row only.
    const std::u16string before = CellText(grid, 0, 0);
    SendMessageW(grid, WM_KEYDOWN, VK_F2, 0);
    HWND editor = GetDlgItem(grid, CellEditorId);
    ASSERT_NE(editor, nullptr) << "no in-place editor";
    SendMessageW(editor, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"edited"));
    SendMessageW(editor, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(GetDlgItem(grid, CellEditorId), nullptr);
    EXPECT_EQ(CellText(grid, 0, 0), u"edited");
    EXPECT_EQ(FocusIn(main), grid);

    // Escape drops what was typed; the next search lists the rows afresh.
    SendMessageW(grid, WM_KEYDOWN, VK_F2, 0);
    editor = GetDlgItem(grid, CellEditorId);
    ASSERT_NE(editor, nullptr);
    SendMessageW(editor, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"dropped"));
    SendMessageW(editor, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(CellText(grid, 0, 0), u"edited");
    SendMessageW(word, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"house"));
    EXPECT_EQ(CellText(grid, 0, 0), before);
    EXPECT_EQ(copy.Close(), 0);
}

namespace {

RECT RectInClient(HWND control, HWND main) {
    RECT rect{};
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, main, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

}  // namespace

TEST(Window, KeepsItsLayoutAndMinimumSizeWhenResized) {
    RunningCopy copy(Program());
    HWND main = copy.MainWindow();
    ASSERT_NE(main, nullptr);

    SetWindowPos(main, nullptr, 0, 0, 100, 100, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT frame{};
    GetWindowRect(main, &frame);
    EXPECT_GE(frame.right - frame.left, 230);
    EXPECT_GE(frame.bottom - frame.top, 150);

    // At the narrowest the toolbar wraps its buttons and grows; the word box
    // stays below it, the status bar at the bottom, the grid between them.
    SetWindowPos(main, nullptr, 0, 0, 230, 500, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT client{};
    GetClientRect(main, &client);
    const RECT toolBar = RectInClient(copy.Control(ToolBarId), main);
    const RECT word = RectInClient(copy.Control(EditWordId), main);
    const RECT grid = RectInClient(copy.Control(VListId), main);
    const RECT status = RectInClient(copy.Control(StatusBarId), main);
    EXPECT_GE(toolBar.bottom - toolBar.top, 2 * 38) << "the buttons did not wrap";
    EXPECT_EQ(word.top, toolBar.bottom + 2);
    EXPECT_EQ(word.right - word.left, client.right);
    EXPECT_EQ(grid.top, word.bottom);
    EXPECT_EQ(grid.bottom, status.top);
    EXPECT_EQ(status.bottom, client.bottom);
    EXPECT_EQ(copy.Close(), 0);
}

namespace {

// The pixels of a window as the screen shows it, once they have not
// changed for a second (the window has finished painting).
std::vector<uint32_t> ShownPixels(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    HDC screen = GetDC(nullptr);
    PixelCanvas copy(width, height);
    std::vector<uint32_t> last;
    int unchanged = 0;
    WaitUntil([&] {
        BitBlt(copy.Dc(), 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
        std::vector<uint32_t> now(copy.Pixels(), copy.Pixels() + std::size_t(width) * height);
        unchanged = now == last ? unchanged + 1 : 0;
        last = std::move(now);
        return unchanged * 50 >= 1000;
    });
    ReleaseDC(nullptr, screen);
    return last;
}

}  // namespace

namespace {

// An icon group resource's directory (the layout of an .ico file's, with a
// resource id in place of each image's file offset).
#pragma pack(push, 2)
struct IconGroupEntry {
    BYTE width;  // 0 for 256
    BYTE height;
    BYTE colours;
    BYTE reserved;
    WORD planes;
    WORD bitsPerPixel;
    DWORD bytes;
    WORD id;
};
struct IconGroupHeader {
    WORD reserved;
    WORD type;
    WORD count;
};
#pragma pack(pop)

}  // namespace

// The application icon comes in the squares the desktop asks for, and in
// 256 pixels for the large views of Windows' own, all at 32-bit colour.
TEST(Window, ProgramIconHasItsSizes) {
    HMODULE program = LoadLibraryExW(Program().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(program, nullptr);
    HRSRC group = FindResourceW(program, L"IDI_ICON1", RT_GROUP_ICON);
    ASSERT_NE(group, nullptr);
    const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(program, group)));
    ASSERT_NE(bytes, nullptr);
    IconGroupHeader header{};
    std::memcpy(&header, bytes, sizeof(header));
    std::vector<int> sides;
    for (WORD i = 0; i < header.count; ++i) {
        IconGroupEntry entry{};
        std::memcpy(&entry, bytes + sizeof(header) + i * sizeof(entry), sizeof(entry));
        sides.push_back(entry.width ? entry.width : 256);
        EXPECT_EQ(entry.bitsPerPixel, 32) << sides.back();
    }
    std::sort(sides.begin(), sides.end());
    EXPECT_EQ(sides, (std::vector<int>{16, 24, 32, 48, 128, 256}));
    FreeLibrary(program);
}

TEST(Window, BannerIsDrawnWholeAfterTheWindowGrowsWider) {
    RunningCopy copy(Program());
    HWND main = copy.MainWindow();
    ASSERT_NE(main, nullptr);
    HWND panel = copy.Control(TopPanelId);
    // Narrower than the banner, which is cut off; then wider, which moves
    // the centred picture.
    SetWindowPos(main, HWND_TOP, 10, 10, 280, 400, SWP_SHOWWINDOW);
    ShownPixels(panel);
    SetWindowPos(main, HWND_TOP, 10, 10, 700, 400, SWP_SHOWWINDOW);
    const std::vector<uint32_t> grown = ShownPixels(panel);
    RedrawWindow(panel, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    const std::vector<uint32_t> redrawn = ShownPixels(panel);
    ASSERT_FALSE(redrawn.empty());
    EXPECT_TRUE(grown == redrawn) << "the banner shows parts of its former place";
    EXPECT_EQ(copy.Close(), 0);
}

namespace {

// This program started as the fake browser below: it adds a line to the
// file it is given, in one write that no other copy's can overwrite, and
// ends before any test runs.
const bool StartedAsFakeBrowser = [] {
    int count = 0;
    wchar_t** args = CommandLineToArgvW(GetCommandLineW(), &count);
    if (args && count == 3 && std::wcscmp(args[1], L"--fake-browser") == 0) {
        HANDLE file = CreateFileW(args[2], FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_ALWAYS, 0, nullptr);
        DWORD written = 0;
        WriteFile(file, "opened\n", 7, &written, nullptr);
        CloseHandle(file);
        ExitProcess(0);
    }
    LocalFree(args);
    return false;
}();

// Web addresses opened through the shell go to this program as a fake
// browser, which adds a line to a file, while this lives; the commands it
// replaces are put back. (Meant for the test's own Wine prefix: on Windows a
// user's choice of browser may come first.)
class FakeBrowser {
  public:
    FakeBrowser() : log(ThisFolder() + L"opened.txt") {
        DeleteFileW(log.c_str());
        wchar_t self[MAX_PATH] = {};
        GetModuleFileNameW(nullptr, self, MAX_PATH);
        const std::wstring command =
            L"\"" + std::wstring(self) + L"\" --fake-browser \"" + log + L"\"";
        for (Scheme& scheme : schemes) {
            wchar_t value[1024] = {};
            DWORD bytes = sizeof(value);
            scheme.had = RegGetValueW(HKEY_CLASSES_ROOT, scheme.key, nullptr, RRF_RT_REG_SZ,
                                      nullptr, value, &bytes) == ERROR_SUCCESS;
            scheme.before = value;
            SetCommand(scheme.key, command);
        }
    }
    ~FakeBrowser() {
        for (const Scheme& scheme : schemes) {
            if (scheme.had) {
                SetCommand(scheme.key, scheme.before);
            } else {
                RegDeleteKeyValueW(HKEY_CLASSES_ROOT, scheme.key, nullptr);
            }
        }
        DeleteFileW(log.c_str());
    }

    // How many addresses were opened so far.
    int Opened() const {
        std::FILE* file = _wfopen(log.c_str(), L"rb");
        if (!file) return 0;
        int lines = 0;
        for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) lines += c == '\n';
        std::fclose(file);
        return lines;
    }

  private:
    struct Scheme {
        const wchar_t* key;
        bool had = false;
        std::wstring before;
    };

    static void SetCommand(const wchar_t* key, const std::wstring& command) {
        RegSetKeyValueW(HKEY_CLASSES_ROOT, key, nullptr, REG_SZ, command.c_str(),
                        static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t)));
    }

    std::wstring log;
    Scheme schemes[2] = {{L"http\\shell\\open\\command", false, {}},
                         {L"https\\shell\\open\\command", false, {}}};
};

// A left click on a control as the system delivers it: a press and a
// release, and for a double-click the second press as a double-click.
void ClickOn(HWND control, bool twice) {
    const LPARAM at = MAKELPARAM(5, 5);
    PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(control, WM_LBUTTONUP, 0, at);
    if (!twice) return;
    PostMessageW(control, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    PostMessageW(control, WM_LBUTTONUP, 0, at);
}

}  // namespace

TEST(Window, BannerDoubleClickOpensTheHomePageOnce) {
    FakeBrowser browser;
    RunningCopy copy(Program());
    ASSERT_NE(copy.MainWindow(), nullptr);
    HWND panel = copy.Control(TopPanelId);
    ClickOn(panel, true);
    EXPECT_TRUE(WaitUntil([&] { return browser.Opened() == 1; }));
    EXPECT_FALSE(WaitUntil([&] { return browser.Opened() > 1; }, AbsenceMs));
    ClickOn(panel, false);
    EXPECT_TRUE(WaitUntil([&] { return browser.Opened() == 2; }));
    EXPECT_EQ(copy.Close(), 0);
}

namespace {

// Waits for the window's thread to put the focus on `control`.
bool FocusMovesTo(HWND main, HWND control) {
    return WaitUntil([&] { return FocusIn(main) == control; });
}

// Typed on the keyboard: the keys go down in order and up in reverse.
void PressKeys(std::initializer_list<WORD> keys) {
    std::vector<INPUT> inputs;
    for (WORD key : keys) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        inputs.push_back(input);
    }
    for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = *key;
        input.ki.dwFlags = KEYEVENTF_KEYUP;
        inputs.push_back(input);
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

}  // namespace

TEST_F(GermanWindow, KeysMoveBetweenTheWordBoxAndTheGrid) {
    ASSERT_NO_FATAL_FAILURE(Start(L"house"));
    RunningCopy& copy = *running;
    ASSERT_TRUE(FocusMovesTo(main, word));

    // Down goes to the first row; Escape back to the word, all selected.
    SendMessageW(word, WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(FocusIn(main), grid);
    EXPECT_EQ(SendMessageW(grid, GridGetCurrentRow, 0, 0), 0);
    // Ctrl+C copies the row, headword and translation split by a tab.
    const std::u16string row = CellText(grid, 0, 0) + u'\t' + CellText(grid, 1, 0);
    PressKeys({VK_CONTROL, 'C'});
    std::u16string copied;
    WaitUntil([&] { return (copied = ClipboardText()) == row; });
    EXPECT_EQ(Utf8(copied), Utf8(row));
    SendMessageW(grid, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(FocusIn(main), word);
    EXPECT_EQ(SendMessageW(word, EM_GETSEL, 0, 0), MAKELRESULT(0, 5));

    // Through the message loop: Tab goes to the grid and back, never to
    // the toolbar; Alt+2 presses the second language.
    PostMessageW(word, WM_KEYDOWN, VK_TAB, 0);
    EXPECT_TRUE(FocusMovesTo(main, grid));
    PostMessageW(grid, WM_KEYDOWN, VK_TAB, 0);
    EXPECT_TRUE(FocusMovesTo(main, word));
    PressKeys({VK_MENU, '2'});
    WaitUntil([&] { return PressedLanguages(toolBar) != "German"; });
    EXPECT_EQ(PressedLanguages(toolBar), Languages[1].name);
    EXPECT_EQ(copy.Close(), 0);
}

namespace {

// The first line of the grid's client area, from its top, whose left edge
// shows anything but a band colour: the focus rectangle's dots (the text
// starts a few pixels in); -1 for none.
int FirstCueLine(HWND grid) {
    RECT client{};
    GetClientRect(grid, &client);
    POINT origin{0, 0};
    ClientToScreen(grid, &origin);
    const int height = client.bottom;
    HDC screen = GetDC(nullptr);
    PixelCanvas copy(1, height);
    int found = -2;
    int unchanged = 0;
    // Read once the grid has stopped painting.
    WaitUntil([&] {
        BitBlt(copy.Dc(), 0, 0, 1, height, screen, origin.x, origin.y, SRCCOPY);
        int first = -1;
        for (int y = 0; y < height && first < 0; ++y) {
            const uint32_t pixel = copy.Pixels()[y] & 0xFFFFFF;
            if (pixel != 0xFFFFFF && pixel != 0xF2F4FF) first = y;  // the bands
        }
        unchanged = first == found ? unchanged + 1 : 0;
        found = first;
        return unchanged >= 10;
    });
    ReleaseDC(nullptr, screen);
    return found;
}

}  // namespace

// The dotted focus rectangle marks the current row while the grid has the
// focus and the keys moved there; a click or the wheel hides it.
TEST_F(GermanWindow, FocusRectangleMarksTheCurrentRowForTheKeyboard) {
    ASSERT_NO_FATAL_FAILURE(Start(L"house"));
    RunningCopy& copy = *running;
    SetForegroundWindow(main);
    ASSERT_TRUE(FocusMovesTo(main, word));
    EXPECT_EQ(FirstCueLine(grid), -1);
    PressKeys({VK_DOWN});
    ASSERT_TRUE(FocusMovesTo(main, grid));
    const int onFirstRow = FirstCueLine(grid);
    EXPECT_GE(onFirstRow, 0);
    EXPECT_LE(onFirstRow, 1);
    PressKeys({VK_DOWN});
    ASSERT_TRUE(WaitUntil([&] { return SendMessageW(grid, GridGetCurrentRow, 0, 0) == 1; }));
    EXPECT_GT(FirstCueLine(grid), onFirstRow + 5);  // below the first row

    const LPARAM onTheRows = MAKELPARAM(5, 30);
    SendMessageW(grid, WM_LBUTTONDOWN, MK_LBUTTON, onTheRows);
    SendMessageW(grid, WM_LBUTTONUP, 0, onTheRows);
    EXPECT_EQ(FirstCueLine(grid), -1) << "a click hides it";
    PressKeys({VK_DOWN});
    EXPECT_GE(FirstCueLine(grid), 0);
    SendMessageW(grid, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);  // to the first row
    EXPECT_EQ(FirstCueLine(grid), -1) << "the wheel hides it";
    // Away from the grid and back by the Tab key.
    PressKeys({VK_TAB});
    ASSERT_TRUE(FocusMovesTo(main, word));
    EXPECT_EQ(FirstCueLine(grid), -1);
    PressKeys({VK_TAB});
    ASSERT_TRUE(FocusMovesTo(main, grid));
    EXPECT_GE(FirstCueLine(grid), 0);
    EXPECT_EQ(copy.Close(), 0);
}

// A word that lists nothing offers suggestions on the empty list; Down
// from the word box goes to them and Enter takes the first.
TEST_F(GermanWindow, RecieveOffersReceiveTakenWithDownAndEnter) {
    ASSERT_NO_FATAL_FAILURE(Start(L"recieve"));
    ASSERT_TRUE(FocusMovesTo(main, word));
    EXPECT_EQ(SendMessageW(grid, GridGetRowCount, 0, 0), 0);
    HWND list = GetDlgItem(grid, SuggestionListId);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(IsWindowVisible(list));
    ASSERT_GT(SendMessageW(list, LB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(Utf8(ListItemText(list, 0)).rfind("receive \xE2\x80\x94 ", 0), 0u)
        << Utf8(ListItemText(list, 0));

    SendMessageW(word, WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(FocusIn(main), list);
    EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 0);
    SendMessageW(list, WM_KEYDOWN, VK_RETURN, 0);
    wchar_t typed[32] = {};
    SendMessageW(word, WM_GETTEXT, 32, reinterpret_cast<LPARAM>(typed));
    EXPECT_EQ(std::wstring(typed), L"receive");
    EXPECT_FALSE(IsWindowVisible(list));
    EXPECT_EQ(FocusIn(main), grid);
    const int current = static_cast<int>(SendMessageW(grid, GridGetCurrentRow, 0, 0));
    EXPECT_EQ(Utf8(CellText(grid, 0, current)), "receive");
    EXPECT_EQ(running->Close(), 0);
}

// A word that lists nothing and has no suggestion says so on the empty
// list, so that the window is seen to have answered.
TEST_F(GermanWindow, AWordNothingBeginsWithSaysSo) {
    ASSERT_NO_FATAL_FAILURE(Start(L"zzqxv"));
    EXPECT_EQ(SendMessageW(grid, GridGetRowCount, 0, 0), 0);
    HWND list = GetDlgItem(grid, SuggestionListId);
    EXPECT_TRUE(list == nullptr || !IsWindowVisible(list));
    const auto hint = [&] {
        wchar_t text[128] = {};
        GetWindowTextW(grid, text, 128);
        return Utf8(std::u16string(reinterpret_cast<const char16_t*>(text)));
    };
    EXPECT_TRUE(WaitUntil([&] {
        return hint() == "Nothing begins with \xE2\x80\x9Czzqxv\xE2\x80\x9D.";
    })) << hint();
    EXPECT_EQ(running->Close(), 0);
}

// A word that lists rows but is no headword itself offers the headword it
// is an inflection of on a line above them; a click takes it.
TEST_F(GermanWindow, AnInflectionOffersItsBaseFormAboveTheRows) {
    ASSERT_NO_FATAL_FAILURE(Start(L"alluvia"));
    EXPECT_GT(SendMessageW(grid, GridGetRowCount, 0, 0), 0);
    HWND line = running->Control(BaseFormLineId);
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(line) != 0; }));
    wchar_t text[64] = {};
    GetWindowTextW(line, text, 64);
    EXPECT_EQ(Utf8(std::u16string(reinterpret_cast<const char16_t*>(text))),
              "alluvia \xE2\x86\x92 alluvium");
    SendMessageW(line, BM_CLICK, 0, 0);
    wchar_t typed[32] = {};
    SendMessageW(word, WM_GETTEXT, 32, reinterpret_cast<LPARAM>(typed));
    EXPECT_EQ(std::wstring(typed), L"alluvium");
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(line) == 0; }));
    EXPECT_EQ(running->Close(), 0);
}

TEST(Window, EndOfSessionEndsTheProgramWithoutSavingTheLanguage) {
    SaveLanguage(L"French");
    RunningCopy copy(Program());
    HWND main = copy.MainWindow();
    ASSERT_NE(main, nullptr);
    HWND toolBar = copy.Control(ToolBarId);
    ASSERT_EQ(PressedLanguages(toolBar), "French");
    const int german = CommandOf(German());
    SendMessageW(toolBar, TB_CHECKBUTTON, german, MAKELPARAM(TRUE, 0));
    SendMessageW(main, WM_COMMAND, MAKEWPARAM(german, BN_CLICKED),
                 reinterpret_cast<LPARAM>(toolBar));
    EXPECT_EQ(copy.EndSession(), 0);
    EXPECT_EQ(RegReadString(u"", HKEY_CURRENT_USER, 0, u"Software\\Lexivane", u"Language", u""),
              u"French");
}

namespace {

// The program's visible top-level window of a class (a popup menu, a
// tooltip), waited for up to timeoutMs; null if none showed.
HWND ShownWindowOf(HWND main, const wchar_t* windowClass, DWORD timeoutMs) {
    DWORD program = 0;
    GetWindowThreadProcessId(main, &program);
    HWND shown = nullptr;
    WaitUntil(
        [&] {
            for (HWND found = FindWindowExW(nullptr, nullptr, windowClass, nullptr); found;
                 found = FindWindowExW(nullptr, found, windowClass, nullptr)) {
                DWORD owner = 0;
                GetWindowThreadProcessId(found, &owner);
                if (owner == program && IsWindowVisible(found)) shown = found;
            }
            return shown != nullptr;
        },
        timeoutMs);
    return shown;
}

HWND ShownMenu(HWND main, DWORD timeoutMs = PatientMs) {
    return ShownWindowOf(main, L"#32768", timeoutMs);
}

// A point in the grid's client area, on the screen.
POINT OnScreen(HWND grid, int x, int y) {
    POINT point{x, y};
    ClientToScreen(grid, &point);
    return point;
}

}  // namespace

TEST_F(GermanWindow, ContextMenuCopiesAPartOfTheRowItIsOpenedOn) {
    ASSERT_NO_FATAL_FAILURE(Start(L"hous"));
    RunningCopy& copy = *running;
    ASSERT_GT(SendMessageW(grid, GridGetRowCount, 0, 0), 3);

    // The row under a point halfway down, found by a click there; then the
    // current row goes back to the first, so the menu at the pointer is
    // about another row than the current one.
    RECT client{};
    GetClientRect(grid, &client);
    const POINT inClient{20, client.bottom / 2};
    SendMessageW(grid, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(inClient.x, inClient.y));
    SendMessageW(grid, WM_LBUTTONUP, 0, MAKELPARAM(inClient.x, inClient.y));
    const int pointed = static_cast<int>(SendMessageW(grid, GridGetCurrentRow, 0, 0));
    ASSERT_GT(pointed, 0);
    SendMessageW(grid, WM_KEYDOWN, VK_HOME, 0);
    ASSERT_TRUE(FocusMovesTo(main, grid));
    const POINT at = OnScreen(grid, inClient.x, inClient.y);

    const auto row = [&](int row) {
        return CellText(grid, 0, row) + u'\t' + CellText(grid, 1, row);
    };
    struct Case {
        bool fromKeyboard;  // the menu key, on the current row (the first)
        WORD item;          // the item's access key
        std::u16string copied;
    };
    const Case cases[] = {
        {false, 'H', CellText(grid, 0, pointed)},
        {false, 'T', CellText(grid, 1, pointed)},
        {false, 'R', row(pointed)},
        {true, 'R', row(0)},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(Utf8(each.copied));
        if (each.fromKeyboard) {
            PressKeys({VK_APPS});
        } else {
            PostMessageW(grid, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(grid),
                         MAKELPARAM(at.x, at.y));
        }
        HWND menu = ShownMenu(main);
        ASSERT_NE(menu, nullptr) << "no menu";
        // The access key from the keyboard; a key that reaches the menu
        // before it takes keys, or another window, is lost: while the menu
        // stays open, its character is then handed to the menu itself.
        PressKeys({each.item});
        ULONGLONG pressedAt = GetTickCount64();
        std::u16string copied;
        WaitUntil([&] {
            if (IsWindowVisible(menu) && GetTickCount64() - pressedAt > 2000) {
                PostMessageW(menu, WM_CHAR, std::tolower(each.item), 0);
                pressedAt = GetTickCount64();
            }
            return (copied = ClipboardText()) == each.copied;
        });
        EXPECT_EQ(Utf8(copied), Utf8(each.copied));
        WaitUntil([&] { return !IsWindowVisible(menu); });
    }

    // Off the rows there is no menu: below the last row, and on the blank
    // row when nothing is listed.
    SendMessageW(word, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"housefly"));
    ASSERT_EQ(SendMessageW(grid, GridGetRowCount, 0, 0), 1);
    PostMessageW(grid, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(grid), MAKELPARAM(at.x, at.y));
    EXPECT_EQ(ShownMenu(main, AbsenceMs), nullptr);
    SendMessageW(word, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
    const POINT blank = OnScreen(grid, 20, 5);
    PostMessageW(grid, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(grid),
                 MAKELPARAM(blank.x, blank.y));
    EXPECT_EQ(ShownMenu(main, AbsenceMs), nullptr);
    EXPECT_EQ(copy.Close(), 0);
}

std::u16string WindowText(HWND window) {
    wchar_t text[256] = {};
    SendMessageW(window, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text));
    return reinterpret_cast<const char16_t*>(text);
}

// Keys going down and up in the order given.
struct KeyEvent {
    WORD key;
    bool up;
};
void SendKeyEvents(std::initializer_list<KeyEvent> events) {
    std::vector<INPUT> inputs;
    for (const KeyEvent& event : events) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = event.key;
        input.ki.dwFlags = event.up ? KEYEVENTF_KEYUP : 0;
        inputs.push_back(input);
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

TEST_F(GermanWindow, AltLanguageKeyLeavesTheKeyboardWithTheWordBox) {
    ASSERT_NO_FATAL_FAILURE(Start(L""));
    RunningCopy& copy = *running;
    ASSERT_TRUE(FocusMovesTo(main, word));
    // Alt let go after the digit, and before it.
    struct Case {
        std::initializer_list<KeyEvent> keys;
        const Language& pressed;
    };
    const Case cases[] = {
        {{{VK_MENU, false}, {'2', false}, {'2', true}, {VK_MENU, true}}, Languages[1]},
        {{{VK_MENU, false}, {'3', false}, {VK_MENU, true}, {'3', true}}, Languages[2]},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.pressed.name);
        SendMessageW(word, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
        SendKeyEvents(each.keys);
        WaitUntil([&] { return PressedLanguages(toolBar) == each.pressed.name; });
        ASSERT_EQ(PressedLanguages(toolBar), each.pressed.name);

        // Alt's release opened no window menu: the letters reach the word
        // box and Down goes on to the list.
        for (WORD letter : {'H', 'O', 'U', 'S', 'E'}) PressKeys({letter});
        WaitUntil([&] { return WindowText(word) == u"house"; });
        EXPECT_EQ(Utf8(WindowText(word)), "house");
        PressKeys({VK_DOWN});
        EXPECT_TRUE(FocusMovesTo(main, grid));
        EXPECT_EQ(ShownMenu(main, 0), nullptr);
        EXPECT_EQ(Utf8(WindowText(word)), "house");
        EXPECT_FALSE(IsZoomed(main));
        PressKeys({VK_ESCAPE});
        ASSERT_TRUE(FocusMovesTo(main, word));
    }
    EXPECT_EQ(copy.Close(), 0);
}

namespace {

// Moves the mouse as a hand would, to a point on the screen.
void MoveMouseTo(POINT point) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv(point.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = MulDiv(point.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &input, sizeof(input));
}

// The text of the tooltip the program shows, or "" when none shows.
std::u16string ShownTip(HWND main, DWORD timeoutMs) {
    HWND tip = ShownWindowOf(main, TOOLTIPS_CLASSW, timeoutMs);
    if (!tip) return u"";
    wchar_t text[512] = {};
    SendMessageW(tip, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text));
    return reinterpret_cast<const char16_t*>(text);
}

// Whether the tooltip goes once the mouse has moved to `point`.
bool TipGoneAfterMovingTo(HWND main, POINT point) {
    MoveMouseTo(point);
    return WaitUntil([&] { return !ShownWindowOf(main, TOOLTIPS_CLASSW, 0); });
}

// Puts text into a cell of the current row through the in-place editor.
void EditCurrentCell(HWND grid, WPARAM column, const wchar_t* text) {
    SendMessageW(grid, WM_KEYDOWN, column == 0 ? VK_LEFT : VK_RIGHT, 0);
    SendMessageW(grid, WM_KEYDOWN, VK_F2, 0);
    HWND editor = GetDlgItem(grid, CellEditorId);
    ASSERT_NE(editor, nullptr);
    SendMessageW(editor, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
    SendMessageW(editor, WM_KEYDOWN, VK_RETURN, 0);
}

}  // namespace

TEST_F(GermanWindow, CutOffCellShowsItsWholeTextAsItsTooltip) {
    ASSERT_NO_FATAL_FAILURE(Start(L"house"));
    RunningCopy& copy = *running;
    ASSERT_GT(SendMessageW(grid, GridGetRowCount, 0, 0), 1);
    SendMessageW(word, WM_KEYDOWN, VK_DOWN, 0);
    // The columns stay as the search fitted them to the headwords, so an
    // edited headword longer than all runs past its column on its one line,
    // and a word longer than the translation column is cut off by it; a
    // wrapped translation that fits has no tooltip.
    const wchar_t* longHeadword = L"house of the rising sun and of the setting moon";
    const wchar_t* longWord = L"Donaudampfschifffahrtsgesellschaftskapitänsmützenabzeichen";
    ASSERT_NO_FATAL_FAILURE(EditCurrentCell(grid, 0, longHeadword));
    RECT client{};
    GetClientRect(grid, &client);
    const POINT headword = OnScreen(grid, 5, 5);
    const POINT translation = OnScreen(grid, client.right - 20, 5);
    const POINT away = OnScreen(copy.Control(StatusBarId), 5, 5);

    // Each time from off the grid, once the last tooltip has gone.
    const auto tipAt = [&](POINT point, DWORD timeoutMs) {
        EXPECT_TRUE(TipGoneAfterMovingTo(main, away));
        Sleep(100);
        MoveMouseTo(point);
        return Utf8(ShownTip(main, timeoutMs));
    };
    EXPECT_EQ(tipAt(headword, PatientMs), Utf8(CellText(grid, 0, 0)));
    EXPECT_EQ(tipAt(translation, 2 * AbsenceMs), "");
    ASSERT_NO_FATAL_FAILURE(EditCurrentCell(grid, 1, longWord));
    EXPECT_EQ(tipAt(translation, PatientMs), Utf8(CellText(grid, 1, 0)));
    // Leaving the grid hides it.
    EXPECT_TRUE(TipGoneAfterMovingTo(main, away));
    EXPECT_EQ(copy.Close(), 0);
}

// Each suggestion shows its whole line as its tooltip.
TEST_F(GermanWindow, SuggestionShowsItsLineAsItsTooltip) {
    ASSERT_NO_FATAL_FAILURE(Start(L"recieve"));
    HWND list = GetDlgItem(grid, SuggestionListId);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(IsWindowVisible(list));
    ASSERT_GT(SendMessageW(list, LB_GETCOUNT, 0, 0), 1);
    const POINT away = OnScreen(running->Control(StatusBarId), 5, 5);
    EXPECT_TRUE(TipGoneAfterMovingTo(main, away));
    Sleep(100);
    MoveMouseTo(OnScreen(list, 5, 3));
    EXPECT_EQ(Utf8(ShownTip(main, PatientMs)), Utf8(ListItemText(list, 0)));
    EXPECT_TRUE(TipGoneAfterMovingTo(main, away));
    EXPECT_EQ(running->Close(), 0);
}

// --- Text from outside the window ---------------------------------------------

namespace {

// The lookup key's registry value: set, or removed with nullptr.
void SetHotkeyValue(const wchar_t* value) {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Lexivane", 0, nullptr, 0, KEY_SET_VALUE,
                        nullptr, &key, nullptr) != 0) {
        return;
    }
    if (value) {
        RegSetValueExW(key, L"Hotkey", 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                       static_cast<DWORD>((wcslen(value) + 1) * sizeof(wchar_t)));
    } else {
        RegDeleteValueW(key, L"Hotkey");
    }
    RegCloseKey(key);
}

void SetClipboardText(const std::wstring& text) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    const std::size_t size = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    std::memcpy(GlobalLock(block), text.c_str(), size);
    GlobalUnlock(block);
    SetClipboardData(CF_UNICODETEXT, block);
    CloseClipboard();
}

// The status line lexivane-lookup gives for word in German.
std::string LookupStatus(const std::wstring& word) {
    return StatusOfRows(WithoutCarriageReturns(
        OutputOf(L"\"" + ProgramFolder() + L"lexivane-lookup.exe\" --lang German " + word)));
}

// Waits until the status bar shows `expected`; what it shows then.
std::string StatusOnceItIs(HWND statusBar, const std::string& expected, DWORD timeoutMs = 10000) {
    std::string status = Utf8(StatusText(statusBar));
    for (DWORD waited = 0; waited < timeoutMs && status != expected; waited += 20) {
        Sleep(20);
        status = Utf8(StatusText(statusBar));
    }
    return status;
}

// The window's start done: it registers its key after it is shown, before
// its message loop answers anything.
HWND Settled(HWND main) {
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(main, WM_NULL, 0, 0, SMTO_BLOCK, 10000, &answer);
    return main;
}

// Whether this process can have the key as a thread hotkey: a key that a
// window already holds cannot be had twice.
bool KeyIsFree(UINT modifiers, UINT key) {
    if (!RegisterHotKey(nullptr, 77, modifiers, key)) return false;
    UnregisterHotKey(nullptr, 77);
    return true;
}

}  // namespace

TEST_F(GermanWindow, SecondCopyHandsItsWordToTheOpenWindowAndEnds) {
    ASSERT_NO_FATAL_FAILURE(Start(L""));
    const std::string expected = LookupStatus(L"house");
    ASSERT_EQ(expected.rfind(" Entries: ", 0), 0u) << expected;
    const struct {
        const wchar_t* arguments;
        const wchar_t* clipboard;
        std::u16string word;
    } cases[] = {
        {L"house", nullptr, u"house"},
        {L"Hou se!", nullptr, u"House"},
        {L"--clipboard", L"(house)", u"house"},
        {L"--selection", L" house.", u"house"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Utf8(c.word));
        SendMessageW(word, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
        if (c.clipboard) ASSERT_NO_FATAL_FAILURE(SetClipboardText(c.clipboard));
        RunningCopy second(Program(), c.arguments);
        EXPECT_EQ(second.WaitForExit(), 0);
        EXPECT_EQ(StatusOnceItIs(running->Control(StatusBarId), expected), expected);
        std::printf("the open window listed the rows %llu ms after the second copy started\n",
                    second.MillisecondsSinceStart());
        wchar_t text[64] = {};
        SendMessageW(word, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text));
        EXPECT_EQ(Utf8(reinterpret_cast<const char16_t*>(text)), Utf8(c.word));
    }
    EXPECT_EQ(running->Close(), 0);
}

// The word box has no length limit: pasted after 40,000 digits, a word is
// kept and listed once the search has stripped the digits.
TEST_F(GermanWindow, LongPasteKeepsTheWordAtItsEnd) {
    ASSERT_NO_FATAL_FAILURE(Start(L""));
    const std::string expected = LookupStatus(L"house");
    ASSERT_NO_FATAL_FAILURE(SetClipboardText(std::wstring(40000, L'0') + L"house"));
    SendMessageW(word, WM_PASTE, 0, 0);
    wchar_t text[64] = {};
    SendMessageW(word, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text));
    EXPECT_EQ(std::wstring(text), L"house");
    EXPECT_EQ(StatusOnceItIs(running->Control(StatusBarId), expected), expected);
    EXPECT_EQ(running->Close(), 0);
}

TEST(Window, WordOnTheCommandLineOpensAWindowWithItTypedIn) {
    SaveLanguage(L"German");
    const std::string expected = LookupStatus(L"house");
    RunningCopy copy(Program(), L"house");
    ASSERT_NE(copy.MainWindow(), nullptr);
    EXPECT_EQ(StatusOnceItIs(copy.Control(StatusBarId), expected), expected);
    EXPECT_EQ(copy.Close(), 0);
}

TEST(Window, HelpAndVersionEndTheProgramWithoutAWindow) {
    const std::string help = OutputOf(L"\"" + Program() + L"\" --help");
    EXPECT_EQ(help.rfind("usage: lexivane ", 0), 0u) << help;
    EXPECT_EQ(WithoutCarriageReturns(OutputOf(L"\"" + Program() + L"\" --version")),
              "lexivane " LEXIVANE_VERSION "\n");
}

TEST(Window, LookupKeyLooksUpTheClipboardAndTheRegistryTurnsItOff) {
    SaveLanguage(L"German");
    SetHotkeyValue(nullptr);
    const std::string expected = LookupStatus(L"house");
    {
        // Ctrl+Alt+H by default, held while the window runs.
        RunningCopy copy(Program());
        ASSERT_NE(Settled(copy.MainWindow()), nullptr);
        EXPECT_FALSE(KeyIsFree(MOD_CONTROL | MOD_ALT, 'H'));
        ASSERT_NO_FATAL_FAILURE(SetClipboardText(L"house"));
        PressKeys({VK_CONTROL, VK_MENU, 'H'});
        EXPECT_EQ(StatusOnceItIs(copy.Control(StatusBarId), expected), expected);
        EXPECT_EQ(copy.Close(), 0);
    }
    EXPECT_TRUE(KeyIsFree(MOD_CONTROL | MOD_ALT, 'H'));
    {
        // Another key named in the registry.
        SetHotkeyValue(L"Ctrl+Shift+F9");
        RunningCopy copy(Program());
        ASSERT_NE(Settled(copy.MainWindow()), nullptr);
        EXPECT_FALSE(KeyIsFree(MOD_CONTROL | MOD_SHIFT, VK_F9));
        EXPECT_TRUE(KeyIsFree(MOD_CONTROL | MOD_ALT, 'H'));
        EXPECT_EQ(copy.Close(), 0);
    }
    {
        // Empty: no key at all.
        SetHotkeyValue(L"");
        RunningCopy copy(Program());
        ASSERT_NE(Settled(copy.MainWindow()), nullptr);
        EXPECT_TRUE(KeyIsFree(MOD_CONTROL | MOD_ALT, 'H'));
        EXPECT_EQ(Utf8(StatusText(copy.Control(StatusBarId))), "");
        EXPECT_EQ(copy.Close(), 0);
    }
    SetHotkeyValue(nullptr);
}

TEST(Window, LookupKeyTakenByAnotherProgramIsSaidInTheStatusBar) {
    SaveLanguage(L"German");
    SetHotkeyValue(nullptr);
    ASSERT_TRUE(RegisterHotKey(nullptr, 78, MOD_CONTROL | MOD_ALT, 'H'));
    RunningCopy copy(Program());
    HWND main = Settled(copy.MainWindow());
    ASSERT_NE(main, nullptr);
    const std::string said = " The lookup key Ctrl+Alt+H is taken by another program";
    EXPECT_EQ(StatusOnceItIs(copy.Control(StatusBarId), said), said);
    // No error box.
    EXPECT_EQ(ShownWindowOf(main, L"#32770", 500), nullptr);
    // The next search says its own.
    SendMessageW(copy.Control(EditWordId), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"house"));
    EXPECT_EQ(Utf8(StatusText(copy.Control(StatusBarId))), LookupStatus(L"house"));
    EXPECT_EQ(copy.Close(), 0);
    UnregisterHotKey(nullptr, 78);
}
