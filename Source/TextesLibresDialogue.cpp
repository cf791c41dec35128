// The free-texts dialog (prefix MOD), which edits the ten presets of the
// panel's free-text combo, and the about dialog (prefix ABO).

#include "Source/Chaines.h"
#include "Source/EcritLitPrefs.h"
#include "Source/OvrettesDialogue.h"
#include "host/ui/DesktopSuite.h"
#include "ovrettes/Version.h"

#include <string>

namespace {

constexpr const char* kChampsTextesLibres[] = {
    "MODtexteLibreUn",   "MODtexteLibreDeux", "MODtexteLibreTrois", "MODtexteLibreQuatre",
    "MODtexteLibreCinq", "MODtexteLibreSix",  "MODtexteLibreSept",  "MODtexteLibreHuit",
    "MODtexteLibreNeuf", "MODtexteLibreDix",
};
constexpr const char* kBulleAnnuler = "Aucune modification (Esc).";
constexpr const char* kBulleDefaut = "Retour aux valeurs par défaut (cmd D).";
constexpr const char* kBulleOk = "Validation des nouveaux réglages par défaut (Retour).";

void Titre(ui::Control* bouton, const char* titre, const char* bulle) {
    if (!bouton)
        return;
    bouton->setTitle(titre);
    bouton->setToolTip(bulle);
}

} // namespace

void OvrettesDialogue::RemplitComboTextesLibres() {
    ui::Control* combo = c_.c.GzoneTexteLibre;
    if (!combo)
        return;
    auto texte = [&](int n) {
        const ui::Control* champ = Controle(kChampsTextesLibres[n - 1]);
        return champ ? champ->stringValue() : TexteLibreNumero(c_.p, n);
    };
    combo->removeItem(0);
    for (int n = 1; n <= 9; ++n) {
        combo->insertItem(texte(n), n - 1);
        combo->removeItem(n);
    }
    combo->insertItem(texte(10), 9);
}

// The combo shows the free text the labels use: the presets' dialog
// changes the presets, not the text in use, until the user picks or types
// one (at the panel's creation the text in use is the first preset).
void OvrettesDialogue::MontreTexteLibreEnUsage() {
    if (ui::Control* combo = c_.c.GzoneTexteLibre)
        combo->setStringValue(c_.p.PtrTexteLibre ? c_.p.TexteLibreUtf8 : TexteLibreNumero(c_.p, 1));
}

void OvrettesDialogue::MODinitDialogue() {
    if (c_.c.GdialogueMOD)
        c_.c.GdialogueMOD->setTitle("Texte libre préféré (Brenx-Ovrettes).");
    Titre(Controle("MODannulerBT"), "Annuler", kBulleAnnuler);
    Titre(Controle("MODdefautBT"), "Par défaut", kBulleDefaut);
    for (int n = 1; n <= 10; ++n)
        if (ui::Control* champ = Controle(kChampsTextesLibres[n - 1])) {
            champ->setToolTip("Nouveau texte du menu local " + std::to_string(n) + ".");
            champ->setStringValue(TexteLibreNumero(c_.p, n));
        }
    RemplitComboTextesLibres();
    MontreTexteLibreEnUsage();
    if (ui::Control* ok = c_.c.GmodOKbouton) {
        ok->setEnabled(true);
        ok->setToolTip(kBulleOk);
    }
}

void OvrettesDialogue::MODok(ui::Control&) {
    RemplitComboTextesLibres();
    MontreTexteLibreEnUsage();
    for (int n = 1; n <= 10; ++n)
        if (const ui::Control* champ = Controle(kChampsTextesLibres[n - 1]))
            TexteLibreNumero(c_.p, n) = champ->stringValue();
    EcritTextesLibres(c_);
    FermeDialogue(c_, c_.c.GdialogueMOD, c_.positions.PositionDialogueMod);
}

// The modal run ends once this action returns, so the fields and the combo
// come back from the presets after the window is closed.
void OvrettesDialogue::MODannuler(ui::Control&) {
    FermeDialogue(c_, c_.c.GdialogueMOD, c_.positions.PositionDialogueMod);
    MODinitDialogue();
}

void OvrettesDialogue::MODdefaut(ui::Control&) {
    for (int n = 1; n <= 10; ++n)
        if (ui::Control* champ = Controle(kChampsTextesLibres[n - 1]))
            champ->setStringValue("Texte perso " + std::to_string(n));
}

void OvrettesDialogue::ABOinitDialogue() {
    if (c_.c.GdialogueABO)
        c_.c.GdialogueABO->setTitle("À propos de Brenx-Ovrettes");
    if (ui::Control* version = Controle("ABOversion"))
        version->setStringValue(std::string("Brenx-Ovrettes, version ") + kVersionOvrettes + ".");
    Titre(Controle("ABOadresse"), kTitreAdresseFabricant, kBulleUrl);
    Titre(c_.c.GaboOKbouton, "OK", "Fermer (Retour).");
}

void OvrettesDialogue::ABOok(ui::Control&) {
    FermeDialogue(c_, c_.c.GdialogueABO, c_.positions.PositionDialogueAbo);
}

void OvrettesDialogue::ABOadresseCBP(ui::Control&) {
    if (c_.s.sUIDesktop)
        c_.s.sUIDesktop->openURL(kAdresseFabricant);
}

std::span<const OvrettesDialogue::EntreeAction> OvrettesDialogue::ActionsTextesLibres() {
    static constexpr EntreeAction kActions[] = {
        {"MODok:", &OvrettesDialogue::MODok},
        {"MODannuler:", &OvrettesDialogue::MODannuler},
        {"MODdefaut:", &OvrettesDialogue::MODdefaut},
        {"ABOok:", &OvrettesDialogue::ABOok},
        {"ABOadresseCBP:", &OvrettesDialogue::ABOadresseCBP},
    };
    return kActions;
}
