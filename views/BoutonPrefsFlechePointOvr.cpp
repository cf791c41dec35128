/*
 * Splits one pictogram into two click zones: the right one selects the field, the left one flips
 * FlechesPointsProv and calls ActivePointesOuPointsPrefs. The pictogram is drawn from that same
 * flag, and the tooltip is chosen again on entry, movement and press.
 */
#include "views/BoutonPrefsFlechePointOvr.h"

#include "Source/OvrettesDialogue.h"
#include "views/BoutonFlechePointOvr.h"

namespace {

constexpr const char* kBulleBascule = "Bascule Flèches/Points.";
constexpr const char* kBulleTaille = "Taille des pointes par défaut (à partir de 0%).";

} // namespace

void BoutonPrefsFlechePointOvr::Bulle(double x) const {
    if (vue_)
        vue_->setToolTip(x > kSeparationFlechePoint ? kBulleTaille : kBulleBascule);
}

void BoutonPrefsFlechePointOvr::mouseEntered(const ui::MouseEvent& event) {
    MontreMain();
    Bulle(event.location.x);
}

void BoutonPrefsFlechePointOvr::mouseMoved(const ui::MouseEvent& event) {
    Bulle(event.location.x);
}

void BoutonPrefsFlechePointOvr::mouseDown(const ui::MouseEvent& event) {
    // An x equal to the separation counts as left, as in Bulle, so tooltip and action agree.
    if (event.location.x > kSeparationFlechePoint) {
        SelectionneChamp();
    } else {
        // Flipped first, so that the call below receives the context with the new state.
        c_.p.FlechesPointsProv = !c_.p.FlechesPointsProv;
        ActivePointesOuPointsPrefs(c_);
    }
    Bulle(event.location.x);
}

EncresPicto BoutonPrefsFlechePointOvr::Encres() const {
    const CouleursTheme& t = c_.theme;
    return {{t.RougeTexteTheme, t.VertTexteTheme, t.BleuTexteTheme, 1}, ui::Color::gray(0.5)};
}

void BoutonPrefsFlechePointOvr::Pictogramme(ui::Drawing& drawing, const EncresPicto& encres) const {
    PictoFlechePoint(drawing, encres, c_.p.FlechesPointsProv);
}
