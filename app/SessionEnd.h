// Ending the program when the desktop session ends. The window is not
// closed, so its close handler does not run (the chosen language is not
// saved); the event loop just stops, and the window is still destroyed as
// the program ends. The session manager ends programs with SIGTERM (or
// SIGHUP when the terminal goes).
#pragma once

class QCoreApplication;

// Call first thing. Until the event loop runs, an end signal still ends the
// process on the spot (nothing to save yet, and the start-up may hang);
// from then on it is noted instead.
void CatchSessionEnd();

// Once the application exists: a session end noted once the event loop
// runs stops it.
void QuitLoopOnSessionEnd(QCoreApplication& application);

// Whether the event loop was stopped because the session ends.
bool SessionEnded();
