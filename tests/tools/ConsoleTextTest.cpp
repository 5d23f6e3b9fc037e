// The tools' text: bytes as they are in a file, wide characters on a
// Windows console (read back from the console's own screen).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "ConsoleText.h"
#include "TempFolder.h"

#ifdef _WIN32
#include "WindowsHeaders.h"
#endif

using namespace lexivane::tools;

namespace {

const std::string Text = "H\xC3\xA4user, caf\xC3\xA9\n";

}  // namespace

TEST(ConsoleText, FileGetsTheUtf8Bytes) {
    lexivane::support::TempFolder folder;
    const auto path = folder.Path() / "out.txt";
    std::FILE* file = std::fopen(path.string().c_str(), "wb");
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(WriteText(file, Text));
    std::fclose(file);
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), Text);
}

#ifdef _WIN32
TEST(ConsoleText, ConsoleShowsTheCharacters) {
    // A file is no console.
    lexivane::support::TempFolder folder;
    HANDLE file = CreateFileW((folder.Path() / "out.txt").wstring().c_str(), GENERIC_WRITE, 0,
                              nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(WriteToConsole(file, Text));
    CloseHandle(file);

    // A console of this process's own, whatever it had before. Wine run
    // without a terminal or a display gives a console without a screen.
    FreeConsole();
    if (!AllocConsole()) GTEST_SKIP() << "no console to be had";
    HANDLE screen =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    DWORD mode = 0;
    if (screen == INVALID_HANDLE_VALUE || !GetConsoleMode(screen, &mode)) {
        if (screen != INVALID_HANDLE_VALUE) CloseHandle(screen);
        FreeConsole();
        GTEST_SKIP() << "the console has no screen here";
    }
    SetConsoleCursorPosition(screen, COORD{0, 0});
    EXPECT_TRUE(WriteToConsole(screen, Text));
    wchar_t shown[12] = {};
    DWORD read = 0;
    ASSERT_TRUE(ReadConsoleOutputCharacterW(screen, shown, 12, COORD{0, 0}, &read));
    EXPECT_EQ(std::wstring(shown, read), L"H\u00E4user, caf\u00E9");
    CloseHandle(screen);
    FreeConsole();
}
#endif
