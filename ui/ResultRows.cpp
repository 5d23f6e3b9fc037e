// See ResultRows.h.
#include "ResultRows.h"

#include <memory>
#include <utility>

namespace lexivane {
namespace {

// Keeps a shared list of rows and, apart from it, the rows edited in place, so an edit never
// writes to the list others may hold. Reading a row looks in the edits first, then in the list,
// and falls back to a blank row when the list is empty. Adding to untouched blank content adopts
// the given list as it is; otherwise a joined copy is built.
const SearchRow BlankRow;
// One empty list serves all instances, so Listed can be dereferenced without a null check.
const SharedRows& NoRows() {
    static const SharedRows none = std::make_shared<const std::vector<SearchRow>>();
    return none;
}

}  // namespace

ResultRows::ResultRows() : Listed(NoRows()) {}

// Does not check `row` against a non-empty list; the callers here do that first.
const SearchRow& ResultRows::Row(int row) const {
    const auto edit = Edited.find(row);
    if (edit != Edited.end()) return edit->second;
    return Listed->empty() ? BlankRow : (*Listed)[static_cast<std::size_t>(row)];
}

const std::u16string& ResultRows::Cell(int column, int row) const {
    // The result is a reference, so an out-of-range cell returns the lasting blank row's empty
    // text, not a temporary.
    if (row < 0 || row >= Shown() || column < 0 || column > 1) return BlankRow.first;
    const SearchRow& shown = Row(row);
    return column == 0 ? shown.first : shown.second;
}

void ResultRows::Clear() {
    Listed = NoRows();
    Edited.clear();
    BlankOnly = true;
}

void ResultRows::Add(SharedRows added) {
    if (!added || added->empty()) return;
    if (BlankOnly) {
        Listed = std::move(added);
        BlankOnly = false;
        return;
    }
    // Rows listed already, or an edited blank row: a list of its own.
    auto joined = std::make_shared<std::vector<SearchRow>>();
    joined->reserve(static_cast<std::size_t>(Shown()) + added->size());
    // Row() folds the edits into the copy, which is why they can be dropped afterwards. This has
    // to run before Listed is replaced.
    for (int row = 0; row < Shown(); ++row) joined->push_back(Row(row));
    joined->insert(joined->end(), added->begin(), added->end());
    Listed = std::move(joined);
    Edited.clear();
}

void ResultRows::Add(const std::vector<SearchRow>& added) {
    if (!added.empty()) Add(std::make_shared<const std::vector<SearchRow>>(added));
}

void ResultRows::SetCell(int column, int row, const std::u16string& text) {
    if (row < 0 || row >= Shown() || column < 0 || column > 1) return;
    // The whole row is copied so that the column not being set keeps its text.
    SearchRow shown = Row(row);
    (column == 0 ? shown.first : shown.second) = text;
    Edited[row] = std::move(shown);
    // From here an edited blank row counts as content, so the next Add puts its rows after it.
    BlankOnly = false;
}

}  // namespace lexivane
