// Ending the program when the desktop session ends. The window is not
// closed, so its close handler does not run (the chosen language is not
// saved); the event loop just stops, and the window is still destroyed as
// the program ends. On Linux the session manager ends programs with SIGTERM
// (or SIGHUP when the terminal goes); Qt itself follows the Windows end of
// session, so both calls do nothing there.
#pragma once

class QCoreApplication;

// Call first thing: from now on the end signals are noted instead of ending
// the process on the spot.
void CatchSessionEnd();

// Once the application exists: a session end noted before or after this
// stops the event loop as soon as it runs.
void QuitLoopOnSessionEnd(QCoreApplication& application);
