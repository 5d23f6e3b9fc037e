// The running-program marker, named in RunningMarkerName.h: something other
// processes can see while the program runs, in place of the Windows
// program's named mutex. It is a file in the user's runtime folder held with
// a shared, non-blocking advisory lock: every copy holds one, none waits,
// the system drops the lock when a process dies, and the last copy to
// withdraw removes the file. A marker that cannot be made is ignored: the
// program runs without one.
#pragma once

#include <QString>

#include "RunningMarkerName.h"

class RunningMarker {
  public:
    // Makes the marker under its usual name and place.
    RunningMarker();
    // Makes the marker `name` inside `folder` (the user's runtime folder when
    // empty).
    RunningMarker(const QString& name, const QString& folder);
    ~RunningMarker();

    RunningMarker(const RunningMarker&) = delete;
    RunningMarker& operator=(const RunningMarker&) = delete;

    // Withdraws the marker (release and close); does nothing the second time.
    void Release();
    // Lets go of the marker as the system does when the process ends, without
    // withdrawing it: what the program does when the session ends under it.
    void LeaveToSystem();
    // Whether this object holds the marker.
    bool IsHeld() const;

    // Whether any process holds the marker `name` (in `folder` as above).
    static bool IsRunning(const QString& name = QString::fromUtf16(lexivane::RunningMarkerName),
                          const QString& folder = QString());

  private:
    void Create(const QString& name, const QString& folder);

    int Fd = -1;
    QString Path;
};
