#include "CloseSpellings.h"

#include <algorithm>
#include <string>

#include "SuggestionFormat.h"

namespace lexivane {
namespace {

using Row = std::vector<uint16_t>;

// Row `depth` of the distance table between the first `depth` letters of
// `key` and every prefix of `typed`, from the two rows above it.
void FillRow(std::vector<Row>& rows, size_t depth, std::string_view key, std::string_view typed) {
    const Row& above = rows[depth - 1];
    Row& row = rows[depth];
    const char letter = key[depth - 1];
    row[0] = static_cast<uint16_t>(depth);
    for (size_t j = 1; j <= typed.size(); ++j) {
        const int substitute = above[j - 1] + (letter == typed[j - 1] ? 0 : 1);
        int best = std::min({substitute, above[j] + 1, row[j - 1] + 1});
        if (depth > 1 && j > 1 && letter == typed[j - 2] && key[depth - 2] == typed[j - 1]) {
            best = std::min(best, rows[depth - 2][j - 2] + 1);
        }
        row[j] = static_cast<uint16_t>(best);
    }
}

uint16_t Smallest(const Row& row) { return *std::min_element(row.begin(), row.end()); }

// The smallest string above every string that begins with `prefix`.
std::string PastPrefix(std::string_view prefix) {
    std::string past(prefix);
    ++past.back();
    return past;
}

}  // namespace

size_t AllowedDistance(size_t typedLength) { return typedLength <= ShortWordLength ? 1 : 2; }

std::vector<CloseKey> FindCloseSpellings(const SuggestionKeys& keys, std::string_view typed,
                                         size_t limit) {
    std::vector<CloseKey> found;
    if (typed.empty() || typed.size() > MaxKeyLength) return found;
    const size_t allowed = AllowedDistance(typed.size());
    // Past typed.size() + allowed letters every entry of a row exceeds the
    // allowed distance, and the walk turns back at the next row at most.
    std::vector<Row> rows(typed.size() + allowed + 2, Row(typed.size() + 1));
    for (size_t j = 0; j <= typed.size(); ++j) rows[0][j] = static_cast<uint16_t>(j);

    std::string_view filled;  // the key whose rows 1..filled.size() are valid
    KeyCursor cursor = keys.First();
    while (!keys.AtEnd(cursor)) {
        const std::string_view key = keys.Key(cursor);
        size_t depth = 0;
        while (depth < filled.size() && depth < key.size() && filled[depth] == key[depth]) ++depth;
        bool hopeless = false;
        while (depth < key.size()) {
            ++depth;
            FillRow(rows, depth, key, typed);
            // A later row draws on this one and, through a swap, the one
            // above it at one more.
            if (Smallest(rows[depth]) > allowed && Smallest(rows[depth - 1]) >= allowed) {
                hopeless = true;
                break;
            }
        }
        filled = key.substr(0, depth);
        if (hopeless) {
            cursor = keys.LowerBound(PastPrefix(filled));
            continue;
        }
        const uint16_t distance = rows[depth][typed.size()];
        if (distance >= 1 && distance <= allowed) {
            found.push_back({cursor, static_cast<uint8_t>(distance), keys.Frequency(cursor)});
        }
        cursor = keys.Next(cursor);
    }
    std::sort(found.begin(), found.end(), [](const CloseKey& a, const CloseKey& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        if (a.frequency != b.frequency) return a.frequency > b.frequency;
        return a.cursor.index < b.cursor.index;
    });
    if (found.size() > limit) found.resize(limit);
    return found;
}

}  // namespace lexivane
