// The search for close spellings of CloseSpellings.h: a banded distance
// table kept row by row along the sorted keys, and the walk that skips
// every key of a prefix no row can bring back within the distance.
#include "CloseSpellings.h"

#include <algorithm>
#include <string>

#include "SuggestionFormat.h"

namespace lexivane {
namespace {

using Row = std::vector<uint8_t>;

// The distance table between the letters of a key, row by row, and the
// typed key. Only a band of each row is worked out: a cell more than the
// allowed distance off the diagonal exceeds it anyway, and such cells stay
// at Beyond, one more than allowed, as every value is capped there.
class DistanceTable {
  public:
    DistanceTable(std::string_view typed, size_t allowed)
        : Typed(typed),
          Allowed(allowed),
          Beyond(static_cast<uint8_t>(allowed + 1)),
          // Past typed.size() + allowed letters every cell exceeds the
          // allowed distance, and the walk turns back at the next row.
          Rows(typed.size() + allowed + 2, Row(typed.size() + 1, Beyond)) {
        for (size_t j = 0; j <= std::min(typed.size(), allowed); ++j) {
            Rows[0][j] = static_cast<uint8_t>(j);
        }
    }

    size_t Depths() const { return Rows.size() - 1; }

    // Row `depth` from the rows above it, for the key's letters up to it.
    void Fill(size_t depth, std::string_view key) {
        const Row& above = Rows[depth - 1];
        Row& row = Rows[depth];
        const char letter = key[depth - 1];
        const size_t first = depth > Allowed ? depth - Allowed : 0;
        const size_t last = std::min(Typed.size(), depth + Allowed);
        for (size_t j = first; j <= last; ++j) {
            int best = above[j] + 1;
            if (j == 0) {
                row[j] = Capped(best);
                continue;
            }
            best =
                std::min({best, above[j - 1] + (letter == Typed[j - 1] ? 0 : 1), row[j - 1] + 1});
            if (depth > 1 && j > 1 && letter == Typed[j - 2] && key[depth - 2] == Typed[j - 1]) {
                best = std::min(best, Rows[depth - 2][j - 2] + 1);
            }
            row[j] = Capped(best);
        }
    }

    // Whether no key that goes on from this row's letters can come within
    // the allowed distance: a later row draws on this one and, through a
    // swap, on the one above it at one more.
    bool Hopeless(size_t depth) const {
        return Smallest(depth) > Allowed && (depth == 0 || Smallest(depth - 1) >= Allowed);
    }

    uint8_t Distance(size_t depth) const { return Rows[depth][Typed.size()]; }

  private:
    uint8_t Capped(int value) const { return static_cast<uint8_t>(std::min<int>(value, Beyond)); }

    uint8_t Smallest(size_t depth) const {
        const size_t first = depth > Allowed ? depth - Allowed : 0;
        const size_t last = std::min(Typed.size(), depth + Allowed);
        if (first > last) return Beyond;
        return *std::min_element(Rows[depth].begin() + static_cast<ptrdiff_t>(first),
                                 Rows[depth].begin() + static_cast<ptrdiff_t>(last) + 1);
    }

    std::string_view Typed;
    size_t Allowed;
    uint8_t Beyond;
    std::vector<Row> Rows;
};

}  // namespace

size_t AllowedDistance(size_t typedLength) { return typedLength <= ShortWordLength ? 1 : 2; }

std::vector<CloseKey> FindCloseSpellings(const SuggestionKeys& keys, std::string_view typed,
                                         size_t limit) {
    std::vector<CloseKey> found;
    if (typed.empty() || typed.size() > MaxKeyLength) return found;
    const size_t allowed = AllowedDistance(typed.size());
    DistanceTable table(typed, allowed);

    std::string_view filled;  // the key whose rows 1..filled.size() are valid
    KeyCursor cursor = keys.First();
    while (!keys.AtEnd(cursor)) {
        const std::string_view key = keys.Key(cursor);
        size_t depth = 0;
        while (depth < filled.size() && depth < key.size() && filled[depth] == key[depth]) ++depth;
        bool hopeless = false;
        while (depth < key.size() && !hopeless) {
            table.Fill(++depth, key);
            hopeless = table.Hopeless(depth);
        }
        filled = key.substr(0, depth);
        if (hopeless) {
            cursor = keys.SkipPrefix(cursor, filled);
            continue;
        }
        const uint8_t distance = table.Distance(depth);
        if (distance >= 1 && distance <= allowed) {
            found.push_back({cursor, distance, keys.Frequency(cursor)});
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
