/*
 * Switches the provisional fill on a click and paints the switch from that same flag, but only
 * while the fill is the edited target.
 */
#include "views/AvecSansFond.h"

#include "Source/DialogueCouleurs.h"
#include "host/ui/CursorSuite.h"
#include "views/CaseCouleurOvr.h"

void AvecSansFond::draw(const ui::Rect&, ui::Drawing& drawing) {
    if (CibleEditee(c_.p) != kCibleFond)
        return;
    drawing.setAntialiasing(false);
    // Before attached has supplied a view, a 13 × 13 square stands in.
    const ui::Rect bornes = vue_ ? vue_->bounds() : ui::makeRect(0, 0, 13, 13);
    FondCaseCouleur(drawing, bornes);
    if (c_.p.AvecFondProv) {
        // Three parallel strokes one unit apart make a single thick diagonal.
        TraitsRouges(drawing, {{{2, 1}, {12, 11}}, {{1, 1}, {12, 12}}, {{1, 2}, {11, 12}}});
    } else {
        drawing.setFillColor(ApercuCouleur(c_.p, kCibleFond, true));
        drawing.fill(ui::BezierPath::rect(bornes.insetBy(1, 1)));
    }
}

void AvecSansFond::mouseDown(const ui::MouseEvent&) {
    c_.p.AvecFondProv = !c_.p.AvecFondProv;
    // The flag is already flipped here, so the settings follow the new state.
    ActiveReglages(c_, c_.p.AvecFondProv);
    for (ui::Control* glissiere : c_.c.GglissiereOvr)
        Redessine(glissiere);
    RedessineCaseCouleur(c_);
}

void AvecSansFond::resetCursorRects(ui::View& view) {
    if (const ui::CursorSuite* t = c_.s.sUICursor)
        view.addCursorRect(view.bounds(), t->pointingHandCursor());
}
