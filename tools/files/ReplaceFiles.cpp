// The all-or-nothing replacement of a set of files.
#include "ReplaceFiles.h"

#include <memory>
#include <set>
#include <string>

#include "DeferredInterruption.h"
#include "FileFailure.h"
#include "FolderLock.h"
#include "LastSystemError.h"
#include "ReplaceJournal.h"

#ifdef _WIN32
#include "WindowsHeaders.h"
#else
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace lexivane::files {
namespace {

namespace fs = std::filesystem;

// One target on its way to its new file.
struct Swap {
    fs::path target;
    std::unique_ptr<TemporaryFile> fresh;  // the new file, until renamed in
    fs::path aside;                        // where the old file is kept; empty: none
    bool asideMade = false;
    bool replaced = false;  // the new file is at target
};

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

void Remove(const fs::path& path) {
    std::error_code error;
    fs::remove(path, error);
}

// Keeps the old file under `aside` (a name that must not exist yet) while
// target still names it where the system allows a second link; otherwise
// moves it there.
std::error_code KeepAside(const fs::path& target, const fs::path& aside) {
#ifdef _WIN32
    if (MoveFileExW(target.c_str(), aside.c_str(), MOVEFILE_WRITE_THROUGH)) return {};
    return LastSystemError();
#else
    if (::link(target.c_str(), aside.c_str()) == 0) return {};
    if (errno == EEXIST) return LastSystemError();
    if (::rename(target.c_str(), aside.c_str()) == 0) return {};
    return LastSystemError();
#endif
}

// Makes the renames so far survive a power cut before the next step.
void SyncFolder(const fs::path& folder) {
#ifndef _WIN32
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
#else
    (void)folder;
#endif
}

void StopIfInterrupted() {
    if (DeferredInterruption::Pending()) throw FileFailure("interrupted");
}

// Completes the switch a run killed after its journal began: each new file
// still there goes in; then the old files kept aside go.
void CompleteJournal(const fs::path& folder, const std::vector<JournalEntry>& entries,
                     const Renamer& rename) {
    for (const JournalEntry& entry : entries) {
        if (!Exists(entry.fresh)) continue;  // already in
        if (!entry.aside.empty() && Exists(entry.target) && !Exists(entry.aside)) {
            KeepAside(entry.target, entry.aside);
        }
        if (const std::error_code error = rename(entry.fresh, entry.target)) {
            throw FileFailure(
                entry.target.string() +
                ": cannot complete the replacement an interrupted run began: " + error.message());
        }
    }
    SyncFolder(folder);
    for (const JournalEntry& entry : entries) {
        if (!entry.aside.empty()) Remove(entry.aside);
    }
}

// What an earlier run left: its journal is completed, then the temporary
// files of these targets (and of the journal) are removed.
void CleanUpAfterEarlierRuns(const fs::path& folder, const std::vector<NewFile>& files,
                             const Renamer& rename) {
    if (const auto entries = ReadJournal(folder)) {
        CompleteJournal(folder, *entries, rename);
        Remove(JournalPath(folder));
    }
    std::set<fs::path> targets{JournalPath(folder).filename()};
    for (const NewFile& file : files) targets.insert(file.target.filename());
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const fs::path name = entry.path().filename();
        if (!IsTemporaryName(name) || entry.is_directory(error)) continue;
        const std::string text = name.string();
        if (targets.count(text.substr(0, text.rfind(".tmp-")))) Remove(entry.path());
    }
}

std::vector<Swap> WriteAll(const std::vector<NewFile>& files) {
    std::vector<Swap> swaps;
    for (const NewFile& file : files) {
        auto fresh = std::make_unique<TemporaryFile>(file.target);
        fresh->Write(file.bytes);
        fresh->Close();
        swaps.push_back({file.target, std::move(fresh), {}, false, false});
        StopIfInterrupted();
    }
    return swaps;
}

// Names the old files' places, which the journal records before they are
// made.
std::vector<JournalEntry> PlanSwitch(std::vector<Swap>& swaps) {
    std::vector<JournalEntry> entries;
    for (Swap& swap : swaps) {
        if (Exists(swap.target)) {
            do {
                swap.aside = UnpredictableNameFor(swap.target);
            } while (Exists(swap.aside));
        }
        entries.push_back({swap.target, swap.fresh->Path(), swap.aside});
    }
    return entries;
}

void SwapIn(Swap& swap, const Renamer& rename) {
    if (!swap.aside.empty()) {
        if (const std::error_code error = KeepAside(swap.target, swap.aside)) {
            throw FileFailure(swap.target.string() + ": cannot replace: " + error.message());
        }
        swap.asideMade = true;
    }
    if (const std::error_code error = rename(swap.fresh->Path(), swap.target)) {
        throw FileFailure(swap.target.string() + ": cannot replace: " + error.message());
    }
    swap.fresh->Forget();
    swap.replaced = true;
}

// Undoes one swap; returns what could not be undone, or "".
std::string Restore(Swap& swap, const Renamer& rename) {
    if (swap.asideMade) {
        if (rename(swap.aside, swap.target)) {
            return swap.target.string() + " (kept as " + swap.aside.string() + ")";
        }
        // A rename between two links of one file leaves both names.
        Remove(swap.aside);
    } else if (swap.replaced) {
        std::error_code error;
        if (!fs::remove(swap.target, error)) return swap.target.string() + " (new file left)";
    }
    return {};
}

void SwitchAll(std::vector<Swap>& swaps, const Renamer& rename) {
    size_t done = 0;
    try {
        for (; done < swaps.size(); ++done) SwapIn(swaps[done], rename);
    } catch (const FileFailure& failure) {
        std::string notRestored;
        for (size_t k = done + 1; k-- > 0;) {
            const std::string left = Restore(swaps[k], rename);
            if (!left.empty()) notRestored += (notRestored.empty() ? "" : ", ") + left;
        }
        throw FileFailure(std::string(failure.what()) +
                          (notRestored.empty()
                               ? "; every previous file was kept"
                               : "; could not put back the previous " + notRestored));
    }
}

fs::path FolderOf(const std::vector<NewFile>& files) {
    const fs::path folder = files.front().target.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

}  // namespace

void ReplaceFiles(const std::vector<NewFile>& files, const Renamer& rename) {
    if (files.empty()) return;
    const FolderLock lock(FolderOf(files));
    ReplaceFiles(lock, files, rename);
}

void ReplaceFiles(const FolderLock&, const std::vector<NewFile>& files, const Renamer& rename) {
    if (files.empty()) return;
    const fs::path folder = FolderOf(files);
    // Declared first, so that a noted signal is raised again only after
    // every temporary file has gone.
    const DeferredInterruption interruption;
    CleanUpAfterEarlierRuns(folder, files, rename);

    std::vector<Swap> swaps = WriteAll(files);
    const std::vector<JournalEntry> entries = PlanSwitch(swaps);
    StopIfInterrupted();
    WriteJournal(folder, entries);
    SyncFolder(folder);
    try {
        SwitchAll(swaps, rename);
    } catch (const FileFailure&) {
        Remove(JournalPath(folder));
        throw;
    }
    SyncFolder(folder);
    for (const Swap& swap : swaps) {
        if (!swap.aside.empty()) Remove(swap.aside);
    }
    Remove(JournalPath(folder));
}

}  // namespace lexivane::files
