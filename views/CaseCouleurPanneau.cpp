/*
 * On a Command-press, copies EpaisseurDefaut into Epaisseur and calls PANMiseAjourZoneEpaisseur,
 * before the base class selects the field's text.
 */
#include "views/CaseCouleurPanneau.h"

#include "Source/OvrettesDialogue.h"

const char* CaseCouleurPanneau::BulleEpaisseur() const {
    return "Épaisseur des traits (Clic+Commande->épaisseur par défaut).";
}

void CaseCouleurPanneau::AppuiEpaisseur(const ui::MouseEvent& event) {
    if (!(event.modifiers & ui::kCommandKey))
        return;
    c_.p.Epaisseur = c_.p.EpaisseurDefaut;
    PANMiseAjourZoneEpaisseur(c_);
}
