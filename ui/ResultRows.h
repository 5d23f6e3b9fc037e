// The rows a result grid shows: a headword and its translation each, in the
// order added, never sorted. Like the grid the window is modelled on, an
// emptied list still shows one blank row, which keeps its place (and so the
// height the grid holds for it) and becomes the first row added next; the
// rows after it are new. Both windows keep their shown rows here, so a cell
// edited in place changes only what is shown.
//
// The rows a search lists are shown where they lie, shared with the search
// rather than copied, so that listing thousands of rows costs the grid no
// more than listing a screenful; a cell edited in place is kept beside them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "TypingSearch.h"
#include "WordSearch.h"

namespace lexivane {

class ResultRows {
  public:
    ResultRows();

    // Rows listed; the blank row of an empty list is not one.
    int Count() const { return BlankOnly ? 0 : Shown(); }
    // Rows shown: the listed ones, or the blank row.
    int Shown() const { return Listed->empty() ? 1 : static_cast<int>(Listed->size()); }
    // Text of a shown cell; "" outside them.
    const std::u16string& Cell(int column, int row) const;

    // Leaves only the blank row, in the first row's place.
    void Clear();
    // Appends rows; the first fills the blank row when the list is empty.
    // Rows added to an empty list are shown as they are, not copied.
    void Add(SharedRows added);
    void Add(const std::vector<SearchRow>& added);
    // Sets a shown cell's text; typing into the blank row lists it.
    void SetCell(int column, int row, const std::u16string& text);

  private:
    const SearchRow& Row(int row) const;

    SharedRows Listed;
    // Rows edited in place, by their place.
    std::map<int, SearchRow> Edited;
    bool BlankOnly = true;
};

}  // namespace lexivane
