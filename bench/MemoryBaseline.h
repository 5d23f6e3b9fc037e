// The in-memory baseline: every headword and translation held in a sorted
// vector, searched with lower_bound and a scan of the keys that begin with
// the typed word, the rows then ordered by length. What a dictionary that
// simply loaded everything would do.
#pragma once

#include <string_view>
#include <vector>

#include "BaselineEntries.h"

namespace lexivane::bench {

class TMemoryBaseline {
  public:
    // Keeps a reference to `entries`, which must be sorted by key.
    explicit TMemoryBaseline(const std::vector<BaselineEntry>& entries) : Entries(entries) {}

    // The rows of the typed word (lower-case letters), shortest first.
    Rows Search(std::u16string_view word) const;

  private:
    const std::vector<BaselineEntry>& Entries;
};

}  // namespace lexivane::bench
