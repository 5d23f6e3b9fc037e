// Ctrl-C or a termination request while a set of files is being replaced.
// Dying at once would leave temporary files behind, or, between two
// renames, new files beside old ones. While an object of this class lives,
// SIGINT, SIGTERM and SIGHUP are only noted: the writer asks Pending()
// between its steps and gives up cleanly (before the set is switched) or
// finishes (after). When the object goes, after everything else of the
// run has been cleaned up, the old handling comes back and a noted signal
// is raised again, so the program ends as that signal ends it.
#pragma once

namespace lexivane::files {

class DeferredInterruption {
  public:
    DeferredInterruption();
    ~DeferredInterruption();

    DeferredInterruption(const DeferredInterruption&) = delete;
    DeferredInterruption& operator=(const DeferredInterruption&) = delete;

    // Whether a signal has been noted.
    static bool Pending();
};

}  // namespace lexivane::files
