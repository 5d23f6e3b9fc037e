// TMainForm's mouse-wheel bindings. The wheel goes to the focused control
// first and then to the window (see WheelRouter); what a notch does is the
// form core's, which the handlers here forward to.
#include "MainFrm.h"
#include "ResultGrid.h"
#include "WheelRouter.h"

void TMainForm::ConnectWheel() {
    VList->OnMouseWheelDown = [this](bool& handled) {
        Guarded([&] { VListMouseWheelDown(VList, handled); });
    };
    VList->OnMouseWheelUp = [this](bool& handled) {
        Guarded([&] { VListMouseWheelUp(VList, handled); });
    };
    auto* router = new WheelRouter(this);
    router->SetReceiver(VList, [this](int angleDelta) { return VList->HandleWheel(angleDelta); });
    router->SetReceiver(this, [this](int angleDelta) {
        bool handled = false;
        Guarded([&] { FormMouseWheel(this, angleDelta, handled); });
        return handled;
    });
}

void TMainForm::FormMouseWheel(QObject*, int WheelDelta, bool& Handled) {
    FCore.FormMouseWheel(WheelDelta, Handled);
}

void TMainForm::VListMouseWheelDown(QObject*, bool& Handled) { FCore.VListMouseWheelDown(Handled); }

void TMainForm::VListMouseWheelUp(QObject*, bool& Handled) { FCore.VListMouseWheelUp(Handled); }
