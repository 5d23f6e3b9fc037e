// The note a run leaves in an output folder at the moment it switches a set
// of files from old to new: which new file goes to which target, and where
// the old one is kept meanwhile. Once the note is in place the switch
// counts as made; a run killed during the renames that follow leaves the
// note behind, and the next run in that folder completes what it lists.
//
// Layout (UTF-8 text, names of files in the same folder, no separators):
//   lexivane replace 1
//   <target>\t<new file>\t<old file's place, empty when there was none>
//   ...
//   end
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace lexivane::files {

struct JournalEntry {
    std::filesystem::path target;
    std::filesystem::path fresh;
    std::filesystem::path aside;  // empty: the target had no old file
};

// The journal's name in the folder.
std::filesystem::path JournalPath(const std::filesystem::path& folder);

// Writes the journal under a temporary name, flushes it and renames it in,
// so that it is either there whole or not at all. Throws FileFailure.
void WriteJournal(const std::filesystem::path& folder, const std::vector<JournalEntry>& entries);

// The journal's entries, with paths inside `folder`; nothing when there is
// no journal. Throws FileFailure when it is damaged.
std::optional<std::vector<JournalEntry>> ReadJournal(const std::filesystem::path& folder);

}  // namespace lexivane::files
