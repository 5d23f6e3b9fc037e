// The running program's named mutex, without Qt: created owned by this
// thread; when another copy made it first, the handle opens it without
// ownership, which is not examined, so every copy runs. The system drops a
// copy's ownership when that copy ends, killed or not.
#pragma once

#ifdef _WIN32

#include <string>

namespace lexivane {

class RunningMutex {
  public:
    // A failure to create the mutex is ignored: IsHeld() is then false.
    explicit RunningMutex(const std::u16string& name);
    ~RunningMutex();

    RunningMutex(const RunningMutex&) = delete;
    RunningMutex& operator=(const RunningMutex&) = delete;

    // Releases and closes the mutex; does nothing the second time.
    void Release();
    // Whether this object holds a handle of the mutex.
    bool IsHeld() const { return Handle != nullptr; }

    // Whether any process has the mutex `name` open.
    static bool Exists(const std::u16string& name);

  private:
    void* Handle = nullptr;
};

}  // namespace lexivane

#endif
