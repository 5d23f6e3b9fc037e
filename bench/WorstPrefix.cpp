// Rows per prefix come from one pass over the sorted keys; search time
// grows with the rows, so only the prefixes with the most rows are timed
// (median of a few runs each).
#include "WorstPrefix.h"

#include <algorithm>
#include <chrono>
#include <map>

#include "Format.h"

namespace lexivane::bench {
namespace {

constexpr size_t Candidates = 12;
constexpr int Runs = 7;

bool IsLowerLetter(char16_t c) { return c >= u'a' && c <= u'z'; }

// Counts the rows under each prefix of BucketPrefixLength characters. Every key must be at least
// that long, since the range tested below is taken without asking for the key's size. A prefix
// with anything but a to z in it, a capital included, is left out.
std::map<std::u16string, size_t> RowsPerPrefix(const std::vector<BaselineEntry>& entries) {
    std::map<std::u16string, size_t> rows;
    for (const BaselineEntry& entry : entries) {
        const std::u16string_view key = entry.key;
        if (!std::all_of(key.begin(), key.begin() + BucketPrefixLength, IsLowerLetter)) continue;
        // A prefix whose headwords are all over the limit never enters the map.
        if (entry.headword.size() > static_cast<size_t>(MaxWordLength)) continue;
        ++rows[std::u16string(key.substr(0, BucketPrefixLength))];
    }
    return rows;
}

double MedianMicros(const std::function<void(std::u16string_view)>& search,
                    std::u16string_view word) {
    std::vector<double> times;
    for (int i = 0; i < Runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        search(word);
        times.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }
    // Only the middle element must be in place, so no full sort: of 7 times, index 3 holds the
    // fourth smallest.
    std::nth_element(times.begin(), times.begin() + Runs / 2, times.end());
    return times[Runs / 2];
}

}  // namespace

PrefixScan FindWorstPrefix(const std::vector<BaselineEntry>& entries,
                           const std::function<void(std::u16string_view)>& search) {
    const std::map<std::u16string, size_t> rows = RowsPerPrefix(entries);
    std::vector<std::pair<size_t, std::u16string>> byRows;
    // The count leads the pair so that std::greater<> puts the most rows first.
    for (const auto& [prefix, count] : rows) byRows.emplace_back(count, prefix);
    // With fewer prefixes than Candidates all are timed; the cap keeps the partial_sort bound
    // inside the vector.
    const size_t timed = std::min(Candidates, byRows.size());
    std::partial_sort(byRows.begin(), byRows.begin() + timed, byRows.end(), std::greater<>());

    PrefixScan scan;
    scan.prefixes = rows.size();
    scan.timed = timed;
    for (size_t i = 0; i < timed; ++i) {
        const double micros = MedianMicros(search, byRows[i].second);
        // On equal times the prefix listed earlier stays. Without any prefix, slowest stays empty
        // and slowestMicros 0.
        if (micros > scan.slowestMicros) {
            scan.slowestMicros = micros;
            scan.slowest = byRows[i].second;
        }
    }
    return scan;
}

}  // namespace lexivane::bench
