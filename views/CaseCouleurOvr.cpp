/*
 * Shows the provisional colour of the target being edited inside a two-tone frame, or red strokes
 * in its place when the target is the fill and AvecFondProv is off. The frame goes first because
 * either one is painted over it.
 */
#include "views/CaseCouleurOvr.h"

#include "Source/DialogueCouleurs.h"

void FondCaseCouleur(ui::Drawing& drawing, const ui::Rect& bornes) {
    drawing.setFillColor(ui::Color::gray(0.4));
    drawing.fill(ui::BezierPath::rect(bornes));
    // The white covers all but a ring 1 unit wide, which stays grey.
    drawing.setFillColor(ui::Color::gray(1));
    drawing.fill(ui::BezierPath::rect(bornes.insetBy(1, 1)));
}

void TraitsRouges(ui::Drawing& drawing,
                  std::initializer_list<std::pair<ui::Point, ui::Point>> traits, double alpha) {
    ui::BezierPath chemin;
    for (const auto& [a, b] : traits) {
        chemin.moveTo(a);
        chemin.lineTo(b);
    }
    drawing.setStrokeColor({1, 0, 0, alpha});
    drawing.stroke(chemin);
}

void CaseCouleurOvr::draw(const ui::Rect&, ui::Drawing& drawing) {
    drawing.setAntialiasing(false);
    const ui::Rect bornes = vue_ ? vue_->bounds() : ui::makeRect(0, 0, 21, 21);
    FondCaseCouleur(drawing, bornes);
    const int cible = CibleEditee(c_.p);
    if (cible != kCibleFond || c_.p.AvecFondProv) {
        ui::BezierPath carre;
        carre.moveTo({2, 2});
        carre.lineTo({18, 2});
        carre.lineTo({19, 19});
        carre.lineTo({2, 19});
        carre.close();
        drawing.setFillColor(ApercuCouleur(c_.p, cible, true));
        drawing.fill(carre);
    } else {
        // Three parallel lines, offset by one unit, give the diagonal its thickness.
        TraitsRouges(drawing, {{{2, 1}, {19, 18}}, {{1, 1}, {19, 19}}, {{1, 2}, {18, 19}}});
    }
}
