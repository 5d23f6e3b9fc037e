// Writing and reading the replacement journal.
#include "ReplaceJournal.h"

#include <sstream>
#include <string>

#include "FileFailure.h"
#include "RegularFile.h"
#include "TemporaryFile.h"
#include "Utf8Path.h"

namespace lexivane::files {
namespace {

namespace fs = std::filesystem;

// ReadJournal compares this as a whole line, so a file that opens in any other way is refused as
// damaged.
constexpr const char* Header = "lexivane replace 1";
// Proves the list is whole: entries are handed out only once this line is met, and nothing after
// it is read.
constexpr const char* Trailer = "end";
// A set of a few files takes a few hundred bytes.
constexpr uint64_t MaxJournalBytes = 64 * 1024;

std::string NameOf(const fs::path& path) { return Utf8FromPath(path.filename()); }

[[noreturn]] void Damaged(const fs::path& journal) {
    throw FileFailure(journal.string() +
                      ": damaged note of an interrupted run; check the files beside it, "
                      "then remove it");
}

// A name of a file in the folder itself.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string::npos;
}

}  // namespace

fs::path JournalPath(const fs::path& folder) { return folder / ".lexivane-replace"; }

// Only file names are written; ReadJournal joins them to the folder it is given. The second tab is
// there even when `aside` is empty, because the reader counts on two per line.
void WriteJournal(const fs::path& folder, const std::vector<JournalEntry>& entries) {
    std::string text = std::string(Header) + "\n";
    for (const JournalEntry& entry : entries) {
        text += NameOf(entry.target) + "\t" + NameOf(entry.fresh) + "\t" +
                (entry.aside.empty() ? "" : NameOf(entry.aside)) + "\n";
    }
    text += std::string(Trailer) + "\n";
    TemporaryFile journal(JournalPath(folder));
    journal.Write(text);
    // Close flushes the text to the disk before Commit gives it the journal's name; the other way
    // round, the name could stand for text not yet stored.
    journal.Close();
    journal.Commit();
}

std::optional<std::vector<JournalEntry>> ReadJournal(const fs::path& folder) {
    const fs::path path = JournalPath(folder);
    std::error_code error;
    // symlink_status does not follow a link, so a dangling link under the journal's name still
    // counts as a journal.
    if (!fs::exists(fs::symlink_status(path, error))) return std::nullopt;
    std::istringstream text(ReadRegularFile(path, MaxJournalBytes));
    std::string line;
    if (!std::getline(text, line) || line != Header) Damaged(path);
    std::vector<JournalEntry> entries;
    while (std::getline(text, line)) {
        if (line == Trailer) return entries;
        const size_t first = line.find('\t');
        // Without a first tab the search starts at npos and finds nothing, so the one test of
        // `second` covers both tabs.
        const size_t second = line.find('\t', first == std::string::npos ? first : first + 1);
        if (second == std::string::npos) Damaged(path);
        const std::string target = line.substr(0, first);
        const std::string fresh = line.substr(first + 1, second - first - 1);
        const std::string aside = line.substr(second + 1);
        // A name with a separator, or "..", would lead the joined path out of the folder.
        if (!IsPlainName(target) || !IsPlainName(fresh) || !(aside.empty() || IsPlainName(aside))) {
            Damaged(path);
        }
        entries.push_back({folder / PathFromUtf8(target), folder / PathFromUtf8(fresh),
                           aside.empty() ? fs::path() : folder / PathFromUtf8(aside)});
    }
    // The text ran out before the trailer: no part of a cut-off list is returned.
    Damaged(path);
}

}  // namespace lexivane::files
