// The running program's mutex between processes: a second copy that holds
// it is seen, a copy started meanwhile opens it without taking it, closing
// that copy withdraws it, and a killed copy leaves it abandoned rather than
// held.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "RunningMutex.h"
#include "WindowsHeaders.h"

namespace lexivane {
namespace {

std::u16string UniqueName(const char16_t* stem) {
    const std::string n = std::to_string(std::random_device()());
    return stem + std::u16string(n.begin(), n.end());
}

const wchar_t* Wide(const std::u16string& text) {
    return reinterpret_cast<const wchar_t*>(text.c_str());
}

// The holder program, started with the mutex's name and a go event; it
// ends when the event is set.
class HolderCopy {
  public:
    explicit HolderCopy(const std::u16string& mutexName)
        : GoName(UniqueName(u"LexivaneTestGo")),
          Go(CreateEventW(nullptr, TRUE, FALSE, Wide(GoName))) {
        std::wstring commandLine = L"\"" LEXIVANE_MUTEX_HOLDER L"\" ";
        commandLine += Wide(mutexName);
        commandLine += L" ";
        commandLine += Wide(GoName);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        Started = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                 nullptr, &startup, &Process);
    }
    ~HolderCopy() {
        if (Started) {
            TerminateProcess(Process.hProcess, 1);
            CloseHandle(Process.hThread);
            CloseHandle(Process.hProcess);
        }
        CloseHandle(Go);
    }

    bool IsStarted() const { return Started; }
    // Lets the copy withdraw the mutex and end; its exit code.
    DWORD Close() {
        SetEvent(Go);
        WaitForSingleObject(Process.hProcess, 60000);
        DWORD code = 1;
        GetExitCodeProcess(Process.hProcess, &code);
        return code;
    }
    void Kill() {
        TerminateProcess(Process.hProcess, 9);
        WaitForSingleObject(Process.hProcess, 60000);
    }

  private:
    std::u16string GoName;
    HANDLE Go;
    PROCESS_INFORMATION Process{};
    BOOL Started = FALSE;
};

bool AppearsWithin(const std::u16string& name, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!RunningMutex::Exists(name)) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// Whether another process owns the mutex now (a wait for it would block).
bool OwnedElsewhere(const std::u16string& name) {
    HANDLE probe = OpenMutexW(SYNCHRONIZE, FALSE, Wide(name));
    if (!probe) return false;
    const DWORD waited = WaitForSingleObject(probe, 0);
    if (waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED) ReleaseMutex(probe);
    CloseHandle(probe);
    return waited == WAIT_TIMEOUT;
}

TEST(RunningMutexTest, SecondCopyHoldsItThisCopyRunsBesideAndClosingWithdrawsIt) {
    const std::u16string name = UniqueName(u"LexivaneTestMtx");
    EXPECT_FALSE(RunningMutex::Exists(name));
    HolderCopy copy(name);
    ASSERT_TRUE(copy.IsStarted());
    ASSERT_TRUE(AppearsWithin(name, std::chrono::seconds(60)));
    EXPECT_TRUE(OwnedElsewhere(name));
    {
        // This copy opens the existing mutex without taking it, and runs.
        RunningMutex second(name);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
        EXPECT_TRUE(second.IsHeld());
        EXPECT_TRUE(OwnedElsewhere(name));
        second.Release();
        second.Release();  // the second time does nothing
        EXPECT_FALSE(second.IsHeld());
    }
    EXPECT_TRUE(RunningMutex::Exists(name));
    EXPECT_EQ(copy.Close(), 0u);
    EXPECT_FALSE(RunningMutex::Exists(name));
}

TEST(RunningMutexTest, KilledCopyLeavesItAbandonedNotHeld) {
    const std::u16string name = UniqueName(u"LexivaneTestMtx");
    HolderCopy copy(name);
    ASSERT_TRUE(copy.IsStarted());
    ASSERT_TRUE(AppearsWithin(name, std::chrono::seconds(60)));
    HANDLE probe = OpenMutexW(SYNCHRONIZE, FALSE, Wide(name));
    ASSERT_NE(probe, nullptr);
    copy.Kill();
    EXPECT_EQ(WaitForSingleObject(probe, 10000), static_cast<DWORD>(WAIT_ABANDONED));
    ReleaseMutex(probe);
    CloseHandle(probe);
    EXPECT_FALSE(RunningMutex::Exists(name));
    // A new copy makes it afresh and owns it.
    RunningMutex next(name);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    EXPECT_TRUE(next.IsHeld());
}

}  // namespace
}  // namespace lexivane
