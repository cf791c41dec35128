/*
 * The view has two zones that split at y = 12, and the cursor tells which one the mouse is in.
 * Presses and drags change the shared provisional parameters, which draw reads back at the next
 * redraw.
 */
#include "views/PointeAngleDeuxOvr.h"

#include "Source/DialogueCouleurs.h"
#include "Source/OvrettesMenu.h"

#include <cmath>

void PointeAngleDeuxOvr::draw(const ui::Rect&, ui::Drawing& drawing) {
    Prepare(drawing);
    const double a = Radians();
    // At 60° the base is at x = 12 + 7.5 = 19.5, with corners about 13 above and below the axis.
    const double bx = 12 + 15 * std::cos(a);
    const double h = 15 * std::sin(a);
    ui::BezierPath chemin;
    chemin.moveTo({bx, 12 + h});
    chemin.lineTo({13, 12});
    chemin.lineTo({bx, 12 - h});
    chemin.close();
    if (!c_.p.FlagFlechePleinCreuxCreuseProv) {
        drawing.setFillColor(ApercuCouleur(c_.p, kCibleContour, true));
        drawing.fill(chemin);
    }
    // The shaft joins the same path only after the fill, so that one stroke draws both outline and
    // shaft.
    chemin.moveTo({bx, 12});
    chemin.lineTo({36, 12});
    drawing.stroke(chemin);
}

void PointeAngleDeuxOvr::Curseur(const ui::MouseEvent& event) const {
    if (event.location.y < 12)
        MontreMain();
    else
        MontreIndex();
}

void PointeAngleDeuxOvr::mouseEntered(const ui::MouseEvent& event) {
    Curseur(event);
}

void PointeAngleDeuxOvr::mouseMoved(const ui::MouseEvent& event) {
    Curseur(event);
}

void PointeAngleDeuxOvr::mouseDown(const ui::MouseEvent& event) {
    if (event.location.y < 12) {
        // A reference, so the switch is written to the parameters before the calls below, and
        // creuse passes on the new state.
        bool& creuse = c_.p.FlagFlechePleinCreuxCreuseProv;
        creuse = !creuse;
        BullesAngleDeux(c_);
        MontreFlechesOuPoints(c_, creuse);
        Redessine(vue_);
    }
    FocusZone();
}

void PointeAngleDeuxOvr::mouseDragged(const ui::MouseEvent& event) {
    if (event.location.y > 10)
        Glisse(event);
    else
        MontreMain();
}
