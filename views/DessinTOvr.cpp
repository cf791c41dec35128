/*
 * Paints a T from two filled rectangles and splits the pointer's work at kSeparation. Entering,
 * moving and pressing all pass their x to Bulle, which keeps the tooltip in step with the zone
 * under the pointer.
 */
#include "views/DessinTOvr.h"

#include "Source/Couleurs.h"
#include "Source/OvrettesMenu.h"

namespace {

// Left of it, and on it, the colours; right of it, the size.
constexpr double kSeparation = 18;

constexpr const char* kBulleCorps = "Corps du texte.";
constexpr const char* kBulleCouleurs = "Dialogue des couleurs et options.";

} // namespace

void DessinTOvr::draw(const ui::Rect&, ui::Drawing& drawing) {
    drawing.setAntialiasing(false);
    Pictogramme(drawing, Encres());
}

void DessinTOvr::Bulle(double x) const {
    if (vue_)
        vue_->setToolTip(x > kSeparation ? kBulleCorps : kBulleCouleurs);
}

void DessinTOvr::mouseEntered(const ui::MouseEvent& event) {
    if (!c_.coque.OutilSelectionne)
        return;
    MontreMain();
    Bulle(event.location.x);
}

void DessinTOvr::mouseMoved(const ui::MouseEvent& event) {
    if (c_.coque.OutilSelectionne)
        Bulle(event.location.x);
}

void DessinTOvr::mouseDown(const ui::MouseEvent& event) {
    if (event.location.x > kSeparation) {
        // The default is restored before the field is selected, so the selection is made on the
        // restored value.
        if (event.modifiers & ui::kCommandKey)
            RestaureDefautDuChamp();
        SelectionneChamp();
    } else {
        OuvreDialogue(c_, Dialogue::Couleurs);
    }
    Bulle(event.location.x);
}

EncresPicto DessinTOvr::Encres() const {
    const ui::Color t = ApercuCouleur(c_.p, kCibleTexte, false, Opacite());
    return {t, t};
}

void DessinTOvr::Pictogramme(ui::Drawing& drawing, const EncresPicto& encres) const {
    drawing.setFillColor(encres.premier);
    ui::BezierPath t;
    t.appendRect(ui::makeRect(2, 15, 14, 3));
    // The stem meets the bar at y = 3 + 12 = 15 and shares its centre, 7.5 + 1.5 = 2 + 7 = 9.
    t.appendRect(ui::makeRect(7.5, 3, 3, 12));
    drawing.fill(t);
}
