// Ending the program when the desktop session ends. The window is not
// closed, so its close handler does not run (the chosen language is not
// saved); the event loop just stops, and the window is still destroyed as
// the program ends. On Linux the session manager ends programs with SIGTERM
// (or SIGHUP when the terminal goes); Qt itself follows the Windows end of
// session.
#pragma once

class QCoreApplication;

void QuitLoopOnSessionEnd(QCoreApplication& application);
