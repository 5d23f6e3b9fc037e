// lower_bound on the keys, a scan while they begin with the prefix, a
// stable sort by headword length.
#include "MemoryBaseline.h"

#include <algorithm>

#include "Format.h"
#include "SearchKey.h"

namespace lexivane::bench {

Rows TMemoryBaseline::Search(std::u16string_view word) const {
    const std::u16string prefix = QueryPrefix(word);
    auto at = std::lower_bound(
        Entries.begin(), Entries.end(), prefix,
        [](const BaselineEntry& entry, const std::u16string& p) { return entry.key < p; });

    std::vector<const BaselineEntry*> found;
    for (; at != Entries.end() && at->key.starts_with(prefix); ++at) {
        if (at->headword.size() <= static_cast<size_t>(MaxWordLength)) found.push_back(&*at);
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const BaselineEntry* a, const BaselineEntry* b) {
                         return a->headword.size() < b->headword.size();
                     });

    Rows rows;
    for (const BaselineEntry* entry : found) rows.emplace_back(entry->headword, entry->translation);
    return rows;
}

}  // namespace lexivane::bench
