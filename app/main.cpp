// The program's entry. It announces that the program runs, creates the
// application and the main window, runs the event loop until the window
// closes, withdraws the announcement, and only then destroys the window, so
// the window's destroy handler runs after the marker is gone.
#include <memory>

#include "Application.h"
#include "MainFrm.h"
#include "RunningMarker.h"
#include "SessionEnd.h"

int main(int argc, char* argv[]) {
    CatchSessionEnd();
    RunningMarker marker;
    Application application(argc, argv);
    QuitLoopOnSessionEnd(application);
    auto mainForm = std::make_unique<TMainForm>();
    mainForm->show();
    application.exec();
    marker.Release();
    mainForm.reset();
    return 0;
}
