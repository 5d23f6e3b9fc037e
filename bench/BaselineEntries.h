// The headwords and translations that the baselines search: read from the
// word list the definitions file was compiled from, so that both baselines
// and the engine hold the same texts. Entries with an empty translation are
// left out, as the window never lists them.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace lexivane::bench {

struct BaselineEntry {
    std::u16string key;  // SearchKey(headword)
    std::u16string headword;
    std::u16string translation;
};

// Rows as the window lists them: headword and translation, shortest first.
using Rows = std::vector<std::pair<std::u16string, std::u16string>>;

// Sorted by key. Throws the word-list reader's errors.
std::vector<BaselineEntry> LoadBaselineEntries(const std::string& wordListPath);

}  // namespace lexivane::bench
