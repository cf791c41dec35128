/*
 * Paints the theme colour over its whole bounds and, on a press, moves itself to kReveilCache
 * before clicking GbidonActiveOutilOvr.
 */
#include "views/BoutonReveilOvr.h"

void PlaceReveil(ui::View& reveil, double x) {
    ui::Rect cadre = reveil.frame();
    cadre.origin.x = x;
    reveil.setFrame(cadre);
}

void BoutonReveilOvr::draw(const ui::Rect&, ui::Drawing& drawing) {
    const CouleursTheme& t = c_.theme;
    drawing.setFillColor({t.RougeTheme, t.VertTheme, t.BleuTheme, 0.5});
    drawing.fill(ui::BezierPath::rect(vue_ ? vue_->bounds() : ui::Rect{}));
}

void BoutonReveilOvr::mouseDown(const ui::MouseEvent&) {
    if (vue_)
        PlaceReveil(*vue_, kReveilCache);
    // Set before the click, so the button's action already finds the tool marked as selected.
    c_.coque.OutilSelectionne = true;
    if (ui::Control* bidon = c_.c.GbidonActiveOutilOvr)
        bidon->performClick();
}
