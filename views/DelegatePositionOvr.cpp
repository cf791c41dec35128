#include "views/DelegatePositionOvr.h"

void DelegatePositionOvr::windowDidBecomeMain(ui::Window& window) {
    const ui::Rect& cadre = c_.positions.*position_;
    // A record never computed (the colour dialog's, for an unknown colour
    // kind) leaves the window as the interface file laid it out.
    if (cadre.size.width > 0 && cadre.size.height > 0)
        window.setFrame(cadre, true);
    if (ui::Control* ok = c_.c.*ok_) {
        window.setDefaultButton(ok);
        ok->setKeyEquivalent("\r");
    }
    if (suitLesDeplacements_)
        c_.positions.OkMovePrefs = true;
}

void DelegatePositionOvr::windowDidResignMain(ui::Window&) {
    if (suitLesDeplacements_)
        c_.positions.OkMovePrefs = false;
}

void DelegatePositionOvr::windowDidMove(ui::Window& window) {
    if (suitLesDeplacements_ && c_.positions.OkMovePrefs)
        c_.positions.*position_ = window.frame();
}
