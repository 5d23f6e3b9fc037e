// Whether the result grid's view is held at its last row. A row's height is
// known only once it is drawn, so a view sent to the last row with the
// heights of rows not drawn yet shows rows above it once they are drawn
// taller; a held view goes to the last row again whenever heights change.
// Both grids keep one and tell it every scroll request they carry out: the
// bottom holds the view there, and a line down, which has nothing further to
// show there, keeps it held. Any other request lets it go, and so must
// anything else that moves the view (a key, a click, the rows replaced).
#pragma once

#include "FormView.h"

namespace lexivane {

class LastRowHold {
  public:
    void Scrolled(GridScroll request) {
        FHeld = request == GridScroll::Bottom || (FHeld && request == GridScroll::LineDown);
    }
    void LetGo() { FHeld = false; }
    bool Held() const { return FHeld; }

  private:
    bool FHeld = false;
};

}  // namespace lexivane
