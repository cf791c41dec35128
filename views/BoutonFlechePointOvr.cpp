/*
 * Splits one caption into two mouse zones by comparing the pointer's x with a single limit.
 * Hovering picks the tooltip for the zone, a press acts on it and the release follows up in either
 * zone. Each handler checks Ecoute first, and the pictogram reads the same flag that the left zone
 * switches.
 */
#include "views/BoutonFlechePointOvr.h"

#include "Source/OvrettesMenu.h"
#include "Source/SaisiePanneau.h"

namespace {

constexpr const char* kBulleTaille =
    "Taille des pointes des flèches (Clic+Commande->taille par défaut).";
constexpr const char* kBulleBascule = "Bascule Flèches/Points.";
constexpr const char* kBulleTaillePointes = "Taille des pointes par défaut (à partir de 0%).";
constexpr const char* kBulleTaillePoints = "Taille des points par défaut (à partir de 0%).";

} // namespace

// This member hides the free function of the same name, which mouseDown therefore calls with a
// leading ::. At x = 10 exactly the switch tooltip is shown, matching the zone test in mouseDown.
void BoutonFlechePointOvr::Bulle(double x) const {
    if (vue_)
        vue_->setToolTip(x > kSeparationFlechePoint ? kBulleTaille : kBulleBascule);
}

void BoutonFlechePointOvr::mouseEntered(const ui::MouseEvent& event) {
    if (!Ecoute())
        return;
    MontreMain();
    Bulle(event.location.x);
}

void BoutonFlechePointOvr::mouseMoved(const ui::MouseEvent& event) {
    if (Ecoute())
        Bulle(event.location.x);
}

void BoutonFlechePointOvr::mouseDown(const ui::MouseEvent& event) {
    if (!Ecoute())
        return;
    ui::Control* champ = Champ();
    if (event.location.x > kSeparationFlechePoint) {
        // The default is restored before the field is selected; a plain click only selects.
        if (event.modifiers & ui::kCommandKey)
            RestaureDefautDuChamp();
        SelectionneChamp();
        ::Bulle(vue_, kBulleTaille);
    } else {
        BasculeFlechesPoints(c_);
        // Read after the switch, so the tooltip names the family now in use.
        const char* bulle = c_.p.FlechesPoints ? kBulleTaillePointes : kBulleTaillePoints;
        ::Bulle(champ, bulle);
        ::Bulle(vue_, bulle);
    }
    // The pictogram depends on the family, so it has to be repainted.
    if (vue_)
        vue_->setNeedsDisplay();
}

void BoutonFlechePointOvr::mouseUp(const ui::MouseEvent&) {
    if (Ecoute())
        SimuleAppuiToucheFn(c_);
}

EncresPicto BoutonFlechePointOvr::Encres() const {
    const double a = Opacite();
    return {ui::Color::gray(c_.theme.InterfaceSombre ? 0.9 : 0, a), ui::Color::gray(0.5, a)};
}

void PictoFlechePoint(ui::Drawing& drawing, const EncresPicto& encres, bool fleches) {
    // The switch shows the family in use: a dot and an arrowhead, or a dot and a square.
    if (fleches) {
        // The first ink goes to the arrowhead here and to the dot in the other family.
        drawing.setFillColor(encres.second);
        drawing.fill(ui::BezierPath::oval(ui::makeRect(4, 2, 5, 5)));
        PointePicto(drawing, encres.premier, {1, 15.5}, {9, 15.5}, 8);
    } else {
        drawing.setFillColor(encres.premier);
        drawing.fill(ui::BezierPath::oval(ui::makeRect(2, 11, 7, 7)));
        drawing.setStrokeColor(encres.second);
        drawing.stroke(ui::BezierPath::rect(ui::makeRect(2.5, 2.5, 6, 6)));
    }
    // The size mark.
    FlecheDoublePicto(drawing, encres.premier, {16.5, 2.5}, {16.5, 18.5});
}
