// Finding the worst of all 3-letter prefixes: the one whose search takes
// longest. Every prefix of three letters that begins a headword is counted;
// the ones with the most rows are then timed with the given search.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "BaselineEntries.h"

namespace lexivane::bench {

struct PrefixScan {
    std::u16string slowest;  // the worst prefix
    double slowestMicros = 0;
    size_t prefixes = 0;  // 3-letter prefixes that occur
    size_t timed = 0;     // of which were timed
};

PrefixScan FindWorstPrefix(const std::vector<BaselineEntry>& entries,
                           const std::function<void(std::u16string_view)>& search);

}  // namespace lexivane::bench
