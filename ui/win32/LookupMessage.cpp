// See LookupMessage.h. Windows tells a window nothing of who sent it a
// message, so the check of the user is the sender's: the text goes only to
// a window whose process runs as the sender's user, in the sender's
// session. A window receiving text from elsewhere treats it as typed text
// all the same; nothing in it is run or opened.
#include "LookupMessage.h"

#include <cstring>
#include <vector>

#include "ControlIds.h"
#include "HandedOverText.h"

namespace lexivane::win32 {

namespace {

constexpr UINT SendTimeoutMs = 5000;

// The user of a process's token, as bytes of a TOKEN_USER; empty when it
// cannot be read.
std::vector<BYTE> TokenUser(HANDLE process) {
    HANDLE token = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &token)) return {};
    DWORD size = 0;
    GetTokenInformation(token, ::TokenUser, nullptr, 0, &size);
    std::vector<BYTE> user(size);
    if (size == 0 || !GetTokenInformation(token, ::TokenUser, user.data(), size, &size)) {
        user.clear();
    }
    CloseHandle(token);
    return user;
}

bool RunsAsThisUser(DWORD processId) {
    DWORD ourSession = 0;
    DWORD theirSession = 0;
    if (!ProcessIdToSessionId(GetCurrentProcessId(), &ourSession) ||
        !ProcessIdToSessionId(processId, &theirSession) || ourSession != theirSession) {
        return false;
    }
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (!process) return false;
    const std::vector<BYTE> theirs = TokenUser(process);
    CloseHandle(process);
    const std::vector<BYTE> ours = TokenUser(GetCurrentProcess());
    return !theirs.empty() && !ours.empty() &&
           EqualSid(reinterpret_cast<const TOKEN_USER*>(theirs.data())->User.Sid,
                    reinterpret_cast<const TOKEN_USER*>(ours.data())->User.Sid);
}

}  // namespace

bool HandOverToRunningWindow(const std::u16string& text) {
    const std::u16string cut = CutToHandedOverLength(text);
    COPYDATASTRUCT message{};
    message.dwData = LookupMessageTag;
    message.cbData = static_cast<DWORD>(cut.size() * sizeof(char16_t));
    message.lpData = const_cast<char16_t*>(cut.data());
    for (HWND window = FindWindowExW(nullptr, nullptr, MainWindowClass, nullptr); window;
         window = FindWindowExW(nullptr, window, MainWindowClass, nullptr)) {
        DWORD processId = 0;
        GetWindowThreadProcessId(window, &processId);
        if (processId == GetCurrentProcessId() || !RunsAsThisUser(processId)) continue;
        // This copy was just started by the user, so it may pass on the
        // right to come to the front.
        AllowSetForegroundWindow(processId);
        DWORD_PTR taken = FALSE;
        if (SendMessageTimeoutW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&message),
                                SMTO_ABORTIFHUNG | SMTO_BLOCK, SendTimeoutMs, &taken) &&
            taken == TRUE) {
            return true;
        }
    }
    return false;
}

std::optional<std::u16string> HandedOverText(const COPYDATASTRUCT& message) {
    if (message.dwData != LookupMessageTag || message.cbData % sizeof(char16_t) != 0) {
        return std::nullopt;
    }
    const std::size_t length = message.cbData / sizeof(char16_t);
    if (length > MaxHandedOverLength || (length > 0 && !message.lpData)) return std::nullopt;
    std::u16string text(length, u'\0');
    if (length > 0) std::memcpy(text.data(), message.lpData, message.cbData);
    if (text.find(u'\0') != std::u16string::npos) return std::nullopt;
    return text;
}

std::u16string ClipboardText() {
    std::u16string text;
    if (!OpenClipboard(nullptr)) return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* units = static_cast<const char16_t*>(GlobalLock(data))) {
            // The text ends at its NUL, and never beyond the block.
            const std::size_t room = GlobalSize(data) / sizeof(char16_t);
            std::size_t length = 0;
            while (length < room && units[length] != u'\0') ++length;
            text.assign(units, length);
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

}  // namespace lexivane::win32
