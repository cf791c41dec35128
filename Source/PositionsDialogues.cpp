/*
 * Computes where each dialog first opens and, when one closes, records the frame it was left in
 * before control goes back to the host.
 */
#include "Source/PositionsDialogues.h"

#include "Source/Contexte.h"

namespace {

ui::Rect Centre(const ui::Rect& ecran, double largeur, double hauteur) {
    const double w = ecran.size.width, h = ecran.size.height;
    // On a screen 900 high, a dialog 300 high gets y = 600 − 200 = 400, with 400 points below it
    // and 200 above. The screen's own origin is not added.
    return ui::makeRect(w / 2 - largeur / 2, 2 * h / 3 - 2 * hauteur / 3, largeur, hauteur);
}

} // namespace

void CalculePositionsDefaut(PositionsDialogues& p, const ui::Rect& ecran,
                            ai::int32 typeCouleurContours) {
    constexpr double kHauteursCouleurs[] = {213, 251, 271}; // grey, RGB, CMYK
    if (typeCouleurContours >= 0 && typeCouleurContours <= 2)
        p.PositionDialogueCouleurs = Centre(ecran, 258, kHauteursCouleurs[typeCouleurContours]);
    p.PositionDialoguePrefs = Centre(ecran, 393, 354);
    p.PositionDialogueEdi = Centre(ecran, 510, 443);
    p.PositionDialogueFor = Centre(ecran, 510, 667);
    p.PositionDialogueAbo = Centre(ecran, 542, 412);
    p.PositionDialogueMod = Centre(ecran, 518, 244);
    p.OkMovePrefs = false;
}

void FermeDialogue(Contexte& c, ui::Window* fenetre, ui::Rect& position) {
    // Without a window the record keeps its value, but the modal run is still ended.
    if (fenetre) {
        position = fenetre->frame();
        fenetre->orderOut();
    }
    if (c.s.sUIWindow) {
        c.s.sUIWindow->activateHostApplication();
        c.s.sUIWindow->stopModal();
    }
}
