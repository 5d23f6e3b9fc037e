// The rows a result grid shows: a headword and its translation each, in the
// order added, never sorted. Like the grid the window is modelled on, an
// emptied list still shows one blank row, which keeps its place (and so the
// height the grid holds for it) and becomes the first row added next; the
// rows after it are new. Both windows keep their shown rows here, so a cell
// edited in place changes only what is shown.
#pragma once

#include <string>
#include <vector>

#include "WordSearch.h"

namespace lexivane {

class ResultRows {
  public:
    // Rows listed; the blank row of an empty list is not one.
    int Count() const { return blankOnly ? 0 : Shown(); }
    // Rows shown: the listed ones, or the blank row.
    int Shown() const { return static_cast<int>(rows.size()); }
    // Text of a shown cell; "" outside them.
    const std::u16string& Cell(int column, int row) const;

    // Leaves only the blank row, in the first row's place.
    void Clear();
    // Appends rows; the first fills the blank row when the list is empty.
    void Add(const std::vector<SearchRow>& added);
    // Sets a shown cell's text; typing into the blank row lists it.
    void SetCell(int column, int row, const std::u16string& text);

  private:
    std::vector<SearchRow> rows{SearchRow{}};
    bool blankOnly = true;
};

}  // namespace lexivane
