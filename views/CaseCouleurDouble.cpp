/*
 * Draws the two-colour box and routes the mouse by the x of its two zones. The provisional flag
 * given at construction picks which colours and which fill switch are read, while subclasses
 * supply the opacity, the right zone's tooltip and its extra press action. Entry and movement
 * update the tooltip only while Ecoute allows it.
 */
#include "views/CaseCouleurDouble.h"

#include "Source/Couleurs.h"
#include "Source/OvrettesMenu.h"

#include <initializer_list>

namespace {

ui::BezierPath Polygone(std::initializer_list<ui::Point> points) {
    ui::BezierPath chemin;
    // An empty path marks the first point, which must open the subpath before lines can follow.
    for (const ui::Point& p : points)
        chemin.isEmpty() ? chemin.moveTo(p) : chemin.lineTo(p);
    chemin.close();
    return chemin;
}

} // namespace

void CaseCouleurDouble::draw(const ui::Rect&, ui::Drawing& drawing) {
    const Parametres& p = c_.p;
    const double alpha = Alpha();
    const bool avecFond = provisoire_ ? p.AvecFondProv : p.AvecFond;
    drawing.setAntialiasing(false);

    const ui::BezierPath contour = Polygone({{7, 0}, {16, 0}, {16, 17}, {7, 17}});
    drawing.setFillColor(ApercuCouleur(p, kCibleContour, provisoire_, alpha));
    drawing.fill(contour);
    const CouleursTheme& t = c_.theme;
    drawing.setStrokeColor({t.RougeTexteTheme, t.VertTexteTheme, t.BleuTexteTheme, alpha});
    drawing.stroke(contour);

    // Unfilled frames show an opaque white, even while the rest is half transparent.
    drawing.setFillColor(avecFond ? ApercuCouleur(p, kCibleFond, provisoire_, alpha)
                                  : ui::Color::gray(1));
    drawing.fill(Polygone({{10, 3}, {14, 3}, {14, 15}, {10, 15}}));
    if (!avecFond) {
        ui::BezierPath marches;
        // Four vertical strokes of 2 units, each starting 1 to the right and 3 above the last,
        // climb from (10, 3) to (13, 14) inside the fill area.
        for (const auto& [a, b] : {std::pair<ui::Point, ui::Point>{{10, 3}, {10, 5}},
                                   {{11, 6}, {11, 8}},
                                   {{12, 9}, {12, 11}},
                                   {{13, 12}, {13, 14}}}) {
            marches.moveTo(a);
            marches.lineTo(b);
        }
        drawing.setStrokeColor({1, 0, 0, alpha});
        drawing.stroke(marches);
    }
}

void CaseCouleurDouble::Bulle(double x) const {
    if (vue_)
        vue_->setToolTip(x > kSeparationCaseCouleur ? BulleEpaisseur() : kBulleDialogueCouleurs);
}

void CaseCouleurDouble::mouseEntered(const ui::MouseEvent& event) {
    if (!Ecoute())
        return;
    MontreMain();
    Bulle(event.location.x);
}

void CaseCouleurDouble::mouseMoved(const ui::MouseEvent& event) {
    if (Ecoute())
        Bulle(event.location.x);
}

void CaseCouleurDouble::mouseExited(const ui::MouseEvent&) {
    MontreFleche();
}

void CaseCouleurDouble::mouseDown(const ui::MouseEvent& event) {
    if (event.location.x > kSeparationCaseCouleur) {
        // The hook runs before the selection, so that a value it writes is in the field when the
        // text is selected.
        AppuiEpaisseur(event);
        if (ui::Control* zone = c_.c.*zoneEpaisseur_)
            zone->selectText();
    } else {
        OuvreDialogue(c_, Dialogue::Couleurs);
    }
    Bulle(event.location.x);
}
