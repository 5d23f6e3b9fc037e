// Reading the word list with the data compiler's own reader.
#include "BaselineEntries.h"

#include <algorithm>

#include "SearchKey.h"
#include "WordList.h"

namespace lexivane::bench {

// Turns the word list into entries sorted by key, moving the texts out of the list.
std::vector<BaselineEntry> LoadBaselineEntries(const std::string& wordListPath) {
    tools::WordList list = tools::ReadWordListFile(wordListPath);
    std::vector<BaselineEntry> entries;
    entries.reserve(list.entries.size());
    for (tools::WordListEntry& entry : list.entries) {
        if (entry.translation.empty()) continue;
        // Braces evaluate left to right, so the key is computed before the headword is moved away.
        entries.push_back(
            {SearchKey(entry.headword), std::move(entry.headword), std::move(entry.translation)});
    }
    // Binary search by key needs this order; entries with equal keys may land in any order.
    std::sort(entries.begin(), entries.end(),
              [](const BaselineEntry& a, const BaselineEntry& b) { return a.key < b.key; });
    return entries;
}

}  // namespace lexivane::bench
