// See ResultRows.h.
#include "ResultRows.h"

namespace lexivane {
namespace {

const std::u16string NoText;

}  // namespace

const std::u16string& ResultRows::Cell(int column, int row) const {
    if (row < 0 || row >= Shown() || column < 0 || column > 1) return NoText;
    const SearchRow& shown = rows[static_cast<std::size_t>(row)];
    return column == 0 ? shown.first : shown.second;
}

void ResultRows::Clear() {
    rows.assign(1, SearchRow{});
    blankOnly = true;
}

void ResultRows::Add(const std::vector<SearchRow>& added) {
    if (added.empty()) return;
    auto from = added.begin();
    if (blankOnly) {
        rows[0] = *from++;
        blankOnly = false;
    }
    rows.insert(rows.end(), from, added.end());
}

void ResultRows::SetCell(int column, int row, const std::u16string& text) {
    if (row < 0 || row >= Shown() || column < 0 || column > 1) return;
    SearchRow& shown = rows[static_cast<std::size_t>(row)];
    (column == 0 ? shown.first : shown.second) = text;
    blankOnly = false;
}

}  // namespace lexivane
