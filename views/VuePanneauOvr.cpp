/*
 * Attaching keeps the view for later redraws and registers the tracking area; entering and leaving
 * then set the cursor, but only while Ecoute() agrees. Without a cursor suite the cursor stays as
 * it is.
 */
#include "views/VuePanneauOvr.h"

#include "host/ui/CursorSuite.h"

void VuePanneauOvr::attached(ui::View& view) {
    vue_ = &view;
    view.addTrackingArea({view.bounds(), ui::kTrackEnteredAndExited | ui::kTrackMouseMoved |
                                             ui::kTrackInVisibleRect});
}

void VuePanneauOvr::mouseEntered(const ui::MouseEvent&) {
    if (Ecoute())
        MontreMain();
}

void VuePanneauOvr::mouseExited(const ui::MouseEvent&) {
    if (Ecoute())
        MontreFleche();
}

void VuePanneauOvr::MontreMain() const {
    if (const ui::CursorSuite* t = c_.s.sUICursor)
        t->setCursor(t->pointingHandCursor());
}

void VuePanneauOvr::MontreFleche() const {
    if (const ui::CursorSuite* t = c_.s.sUICursor)
        t->setCursor(t->arrowCursor());
}
