/*
 * Paints two letters as stroked lines and sends a click either to the colour dialog or to the size
 * field, by comparing its x with kSeparation. Both methods read the shared context afresh, so
 * nothing is kept between calls.
 */
#include "views/DessinPrefsTOvr.h"

#include "Source/Couleurs.h"
#include "Source/OvrettesMenu.h"
#include "views/BoutonMotOvr.h"

namespace {

// Left of it, and on it, the colours; right of it, the size.
constexpr double kSeparation = 18;

} // namespace

void DessinPrefsTOvr::draw(const ui::Rect&, ui::Drawing& drawing) {
    drawing.setAntialiasing(false);
    const ui::Color texte = ApercuCouleur(c_.p, kCibleTexte, false, Opacite());
    TraitPicto(drawing, texte, {{2, 17}, {16, 17}}, 3);
    TraitPicto(drawing, texte, {{9, 17}, {9, 3}}, 3);
    const CouleursTheme& t = c_.theme;
    const ui::Color theme{t.RougeTexteTheme, t.VertTexteTheme, t.BleuTexteTheme, 1};
    TraitPicto(drawing, theme, {{22.5, 11}, {28.5, 11}}, 1.5);
    TraitPicto(drawing, theme, {{25.5, 14}, {25.5, 3}}, 1.5);
}

void DessinPrefsTOvr::mouseDown(const ui::MouseEvent& event) {
    if (event.location.x > kSeparation) {
        // The field pointer may be null; a click on the right then does nothing.
        if (ui::Control* champ = c_.c.GzoneCorpsPRE)
            champ->selectText();
    } else {
        OuvreDialogue(c_, Dialogue::Couleurs);
    }
}
