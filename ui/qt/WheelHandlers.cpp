// TMainForm's mouse-wheel handlers. The wheel goes to the focused control
// first and then to the window (see WheelRouter). With the word box focused,
// the window's handler shows the first or the last row and hands the focus to
// the grid; with the grid focused, the grid's handlers show the last or first
// row and the grid then moves its current row one step, which brings the view
// back to that row.
#include "GuardedCall.h"
#include "MainFrm.h"
#include "ResultGrid.h"
#include "WheelRouter.h"

using ScrollCode = ResultGrid::ScrollCode;

void TMainForm::ConnectWheel() {
    VList->OnMouseWheelDown = [this](bool& handled) {
        RunGuarded(this, [&] { VListMouseWheelDown(VList, handled); });
    };
    VList->OnMouseWheelUp = [this](bool& handled) {
        RunGuarded(this, [&] { VListMouseWheelUp(VList, handled); });
    };
    auto* router = new WheelRouter(this);
    router->SetReceiver(VList, [this](int angleDelta) { return VList->HandleWheel(angleDelta); });
    router->SetReceiver(this, [this](int angleDelta) {
        bool handled = false;
        RunGuarded(this, [&] { FormMouseWheel(this, angleDelta, handled); });
        return handled;
    });
}

void TMainForm::FormMouseWheel(QObject*, int WheelDelta, bool& Handled) {
    if (WheelDelta > 0) {
        VList->VScroll(ScrollCode::Top);
        VList->VScroll(ScrollCode::LineUp);
    } else if (WheelDelta < 0) {
        VList->VScroll(ScrollCode::Bottom);
        VList->VScroll(ScrollCode::LineDown);
    }
    Handled = true;
}

void TMainForm::VListMouseWheelDown(QObject*, bool&) { VList->VScroll(ScrollCode::Bottom); }

void TMainForm::VListMouseWheelUp(QObject*, bool&) { VList->VScroll(ScrollCode::Top); }
