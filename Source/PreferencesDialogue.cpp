// The preferences dialog (prefix PRE): the defaults of the next launch and
// the settings that take effect at once, edited in their provisional copies;
// OK commits them and stores each key, Cancel discards them.

#include "Source/Chaines.h"
#include "Source/ChampsPreferences.h"
#include "Source/EcritLitPrefs.h"
#include "Source/OvrettesDialogue.h"
#include "Source/Utilitaires.h"

#include <cctype>
#include <initializer_list>
#include <string>

namespace {

constexpr const char* kBulleCalqueOui = "Les ovrettes seront sur un nouveau calque.";
constexpr const char* kBulleCalqueNon =
    "Les ovrettes seront sur le même calque que l'objet cliqué.";
// How much the font correction's disclosure grows the window.
constexpr double kHauteurCorrection = 50;

// The member pointer finds the field's row in the preferences table, so the number callbacks
// further down differ only in the field they name.
void Saisie(Contexte& c, ui::Control* Controles::*champ, const ui::Control& sender) {
    SaisieChamp(c, ChampsPreferences(), LigneDesPreferences(champ), sender);
}

// The counterpart of Saisie: called once a provisional value has been set, to bring its field up
// to date.
void MiseAJour(Contexte& c, ui::Control* Controles::*champ) {
    MiseAJourChamp(c, ChampsPreferences(), LigneDesPreferences(champ));
}

// The chosen button of a family in state 0, the others in state 1.
void Marque(std::initializer_list<ui::Control*> famille, const ui::Control* choisi) {
    // Buttons that do not exist are skipped. A null choice puts the whole family in state 1, which
    // is how an unknown number is shown.
    for (ui::Control* bouton : famille)
        if (bouton)
            bouton->setState(bouton == choisi ? 0 : 1);
}

void Coche(ui::Control* bouton, bool coche) {
    if (bouton)
        bouton->setState(coche ? 1 : 0);
}

// The plain ASCII letters of the Latin-1 letters U+00C0 … U+00FF; "" for the
// signs and letters that have none.
constexpr const char* kLatin1[64] = {
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",
    "D", "N", "O", "O", "O", "O", "O",  "",  "O", "U", "U", "U", "U", "Y", "",  "ss",
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "",  "y",
};

// The characters of `utf8` in plain ASCII, lossily: the Latin-1 letters and
// the œ ligatures lose their accents, everything else outside ASCII goes.
std::string EnAscii(const std::string& utf8) {
    std::string ascii;
    for (std::size_t i = 0; i < utf8.size();) {
        // Taken as unsigned, since a plain char may be negative above 0x7F and would pass the
        // ASCII test.
        const auto octet = static_cast<unsigned char>(utf8[i]);
        if (octet < 0x80) {
            ascii += static_cast<char>(octet);
            ++i;
            continue;
        }
        // The length of the sequence, read from its first byte. A stray continuation byte counts
        // as one and is dropped alone.
        std::size_t longueur = octet >= 0xF0 ? 4 : octet >= 0xE0 ? 3 : octet >= 0xC0 ? 2 : 1;
        if (longueur == 2 && i + 1 < utf8.size()) {
            // For é, the bytes C3 A9 give (3 << 6) | 0x29 = 0xE9, and entry 0x29 of the table is
            // "e". For Œ, C5 92 gives 0x152, which lies outside the table and is handled apart.
            const unsigned point =
                ((octet & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
            if (point >= 0xC0 && point <= 0xFF)
                ascii += kLatin1[point - 0xC0];
            else if (point == 0x152 || point == 0x153)
                ascii += point == 0x152 ? "OE" : "oe";
        }
        // Skips the whole sequence even when nothing was added, so that its remaining bytes are
        // not read as characters. A sequence cut short at the end of the string just ends the
        // loop.
        i += longueur;
    }
    return ascii;
}

} // namespace

// Reduces a typed layer name to unaccented letters, digits, spaces and a few signs: "Étiquettes/2"
// becomes "Etiquettes2". The result may be empty, and the caller decides what happens then.
std::string FiltreNomCalque(const std::string& utf8) {
    std::string nom;
    // Accents are removed before the filter, otherwise an accented letter would vanish instead of
    // becoming a plain one.
    for (const char car : EnAscii(utf8))
        if (std::isalnum(static_cast<unsigned char>(car)) ||
            std::string_view(" _-.!").find(car) != std::string_view::npos)
            nom += car;
    // Leaves room for the final zero in the 255 bytes of NomDuCalqueProv, so at most 254
    // characters stay. The name is pure ASCII by now, and the cut cannot split a character.
    if (nom.size() > sizeof(Parametres::NomDuCalqueProv) - 1)
        nom.resize(sizeof(Parametres::NomDuCalqueProv) - 1);
    return nom;
}

// This function and the similar ones after it refresh one field each. PREinitDialogue calls them
// after copying the matching value into its provisional copy, since a refresh made earlier would
// show the old one.
void MiseAjourZoneEpaisseurPrefs(Contexte& c) {
    MiseAJour(c, &Controles::GzoneEpaisseurPRE);
}
void MiseAjourZoneZoomPrefs(Contexte& c) {
    MiseAJour(c, &Controles::GzoneZoomPRE);
}
void MiseAjourZoneCorpsPrefs(Contexte& c) {
    MiseAJour(c, &Controles::GzoneCorpsPRE);
}
void MiseAjourZoneAttachePrefs(Contexte& c) {
    MiseAJour(c, &Controles::GzoneAttachePRE);
}
void MiseAjourZoneDecalageXPrefs(Contexte& c) {
    MiseAJour(c, &Controles::GzoneDecalageXPRE);
}
void MiseAjourZoneDecalageYPrefs(Contexte& c) {
    MiseAJour(c, &Controles::GzoneDecalageYPRE);
}
void MiseAjourZoneMargeHorizPrefs(Contexte& c) {
    MiseAJour(c, &Controles::GzoneMargeHorizPRE);
}
void MiseAjourZoneMargeVertiPrefs(Contexte& c) {
    MiseAJour(c, &Controles::GzoneMargeVertiPRE);
}
void MiseAjourZoneMagnetismePrefs(Contexte& c) {
    MiseAJour(c, &Controles::GzoneMagnetismePRE);
}
void MiseAjourZoneArrondiPrefs(Contexte& c) {
    MiseAJour(c, &Controles::GzoneArrondiPRE);
}

// Shows either the arrowheads or the point marks and marks the chosen one. Both arrays are indexed
// by NumeroFlecheProv, so the choice keeps its rank when the family changes: number 2 is
// GFlPleinePRE among the arrowheads and GPtTraitPRE among the points.
void ActivePointesOuPointsPrefs(Contexte& c) {
    Controles& k = c.c;
    const bool fleches = c.p.FlechesPointsProv;
    ui::Control* const pointes[] = {k.GFlElegantPRE, k.GFlVecteurPRE, k.GFlPleinePRE,
                                    k.GFlEditablePRE};
    ui::Control* const points[] = {k.GPtRondPleinPRE, k.GPtRondVidePRE, k.GPtTraitPRE,
                                   k.GPtCroixPRE};
    for (int i = 0; i < 4; ++i) {
        Montre(pointes[i], fleches);
        Montre(points[i], !fleches);
    }
    // The third arrowhead as the panel shows it, filled or hollow.
    if (k.GFlPleinePRE)
        k.GFlPleinePRE->setImageName(c.p.FlagFlechePleinCreuxCreuse ? "FlCreuse.png"
                                                                    : "FlPleine.png");
    // Only the family on show is marked; the hidden one is brought up to date when it is shown. A
    // number outside 0 to 3 marks nothing and does not index the array.
    const ai::int32 n = c.p.NumeroFlecheProv;
    ui::Control* const* famille = fleches ? pointes : points;
    Marque({famille[0], famille[1], famille[2], famille[3]},
           n >= 0 && n <= 3 ? famille[n] : nullptr);
    // The end size's caption shows the family too.
    Redessine(k.GmotZoomNSViewPRE);
}

// Three buttons stand for the rectangle, and the sign of RadiusProv decides which one is shown.
// With a radius of −3 and frame number 1, GovrRectMoinsPRE is both visible and marked. Call it
// again after a change to either value.
void ActiveOvrettesPrefs(Contexte& c) {
    Controles& k = c.c;
    const double rayon = c.p.RadiusProv;
    Montre(k.GovrRectPRE, rayon == 0);
    Montre(k.GovrRectPlusPRE, rayon > 0);
    Montre(k.GovrRectMoinsPRE, rayon < 0);
    ui::Control* const rectangle = rayon > 0   ? k.GovrRectPlusPRE
                                   : rayon < 0 ? k.GovrRectMoinsPRE
                                               : k.GovrRectPRE;
    ui::Control* const choix[] = {k.GovrSansPRE, rectangle, k.GovrCerclePRE, k.GovrTrapezePRE,
                                  k.GovrEditablePRE};
    const ai::int32 n = c.p.NumeroOvrProv;
    // All three rectangle buttons are passed, not only the visible one, so that a hidden one does
    // not keep an old mark.
    Marque({k.GovrSansPRE, k.GovrRectPRE, k.GovrRectPlusPRE, k.GovrRectMoinsPRE, k.GovrCerclePRE,
            k.GovrTrapezePRE, k.GovrEditablePRE},
           n >= 0 && n <= 4 ? choix[n] : nullptr);
    Redessine(k.GarrondiNSViewPRE);
}

void OvrettesDialogue::PRErechercheNomsPolices() {
    RemplitListePolices(c_, Controle("PRElistePolices"));
}

// Loads the provisional copies and sets every control that shows them. Most values come from their
// default copy; the tool grouping, the automatic text flag, the snap distance and the radius have
// none and come from the value in use. PREannuler runs this again to discard edits, so a new
// setting has to be reloaded here or its edit would outlive a Cancel.
void OvrettesDialogue::PREinitDialogue() {
    Contexte& c = c_;
    Controles& k = c.c;
    Parametres& p = c.p;

    p.EpaisseurProv = p.EpaisseurDefaut;
    MiseAjourZoneEpaisseurPrefs(c);
    Bulle(k.GzoneEpaisseurPRE, "Épaisseurs par défaut.");
    Bulle(VueNommee("PREmotEpaisseur"), "Épaisseurs par défaut.");
    Bulle(k.GdessinCouleurPRE, "Dialogue des couleurs et options.");
    p.ZoomProv = p.ZoomDefaut;
    MiseAjourZoneZoomPrefs(c);
    Bulle(k.GzoneZoomPRE, "Taille des pointes par défaut (à partir de 0%).");
    // Family and number are both copied before the refresh, which reads them together.
    p.FlechesPointsProv = p.FlechesPointsDefaut;
    p.NumeroFlecheProv = p.NumeroFlecheDefaut;
    ActivePointesOuPointsPrefs(c);

    p.CalqueSepareProv = p.CalqueSepareDefaut;
    if (ui::Control* calque = Controle("PREcalqueSepare")) {
        calque->setTitle("Calque des ovrettes.");
        Coche(calque, p.CalqueSepareProv);
        calque->setToolTip(p.CalqueSepareProv ? kBulleCalqueOui : kBulleCalqueNon);
    }
    CopieChaine(p.NomDuCalqueProv, p.NomDuCalqueDefaut);
    Texte(k.GnomCalquePRE, p.NomDuCalqueProv);
    Bulle(k.GnomCalquePRE, "Nom du calque");
    // The name can be edited only while the separate layer is ticked; PREcalqueSepareCBP keeps the
    // two in step afterwards.
    Actif(k.GnomCalquePRE, p.CalqueSepareProv);

    p.OutilsGroupeProv = p.OutilsGroupe;
    if (ui::Control* groupe = Controle("PREoutilGroupe")) {
        groupe->setTitle("Associer les outils à l'outil Pipette.");
        groupe->setToolTip("Outils indépendants ou associés à l'outil Pipette.");
        Coche(groupe, p.OutilsGroupeProv);
    }
    Texte(Controle("PREprochainLancement"), "Au prochain lancement d'Illustrator.");
    // The provisional grouping has just been made equal to the one in use, so there is no change
    // to announce.
    Montre(Controle("PREprochainLancement"), false);

    p.FlagAutoProv = p.FlagAuto;
    if (ui::Control* libre = Controle("PRELibreAuto")) {
        libre->setTitle("Texte libre.");
        libre->setToolTip("Texte libre au texte automatique par défaut.");
        // The box stands for free text, hence the inverse of the automatic flag here and in
        // PRELibreAutoCBP.
        Coche(libre, !p.FlagAutoProv);
    }

    // The list is filled before an item is selected in it further down.
    PRErechercheNomsPolices();
    p.NumeroPoliceProv = p.NumeroPoliceDefaut;
    CopieChaine(p.NomPoliceProv, p.NomPoliceDefaut);
    if (ui::Control* polices = Controle("PRElistePolices"))
        polices->selectItem(p.NumeroPoliceProv);

    p.CorpsProv = p.CorpsDefaut;
    MiseAjourZoneCorpsPrefs(c);
    Bulle(k.GzoneCorpsPRE, "Corps du texte par défaut.");
    Bulle(k.GdessinTPRE, "Corps du texte par défaut.");
    Redessine(k.GdessinTPRE);

    p.SonProv = p.SonDefaut;
    Coche(Controle("PREson"), p.SonProv);
    Bulle(Controle("PREson"), "Active ou supprime le son de Brenx-Ovrettes.");

    p.LongueurAttacheProv = p.LongueurAttacheDefaut;
    MiseAjourZoneAttachePrefs(c);
    constexpr const char* kBulleAttache = "Longueur de la ligne d'attache par défaut.";
    Bulle(k.GzoneAttachePRE, kBulleAttache);
    Bulle(VueNommee("PREattacheNSView"), kBulleAttache);
    p.MargeHorizProv = p.MargeHorizDefaut;
    p.MargeVertiProv = p.MargeVertiDefaut;
    MiseAjourZoneMargeHorizPrefs(c);
    MiseAjourZoneMargeVertiPrefs(c);
    Bulle(k.GzoneMargeHorizPRE, "Marge horizontale par défaut.");
    Bulle(VueNommee("PREmargeHorizNSView"), "Marge horizontale par défaut.");
    Bulle(k.GzoneMargeVertiPRE, "Marge verticale par défaut.");
    Bulle(VueNommee("PREmargeVertiNSView"), "Marge verticale par défaut.");
    p.DistanceMagnetismeProv = p.DistanceMagnetisme;
    MiseAjourZoneMagnetismePrefs(c);
    Bulle(k.GzoneMagnetismePRE, "Distance de magnétisme.");
    Bulle(VueNommee("PREmotMagnetisme"), "Distance de magnétisme.");
    p.RadiusProv = p.Radius;
    MiseAjourZoneArrondiPrefs(c);
    constexpr const char* kBulleRayon =
        "Rayon de l'arrondi des ovrettes rectangulaires par défaut (+ ou -).";
    Bulle(k.GzoneArrondiPRE, kBulleRayon);
    Bulle(k.GarrondiNSViewPRE, kBulleRayon);
    // RadiusProv is already set at this point, as ActiveOvrettesPrefs needs it to choose the
    // rectangle button.
    p.NumeroOvrProv = p.NumeroOvrDefaut;
    ActiveOvrettesPrefs(c);
    p.DecalageHorizTexteOvretteProv = p.DecalageHorizTexteOvretteDefaut;
    p.DecalageVertiTexteOvretteProv = p.DecalageVertiTexteOvretteDefaut;
    MiseAjourZoneDecalageXPrefs(c);
    MiseAjourZoneDecalageYPrefs(c);
    Bulle(k.GzoneDecalageXPRE, "Décalage horizontal par défaut.");
    Bulle(VueNommee("PREmotDecalageX"), "Décalage horizontal par défaut.");
    Bulle(k.GzoneDecalageYPRE, "Décalage vertical par défaut.");
    Bulle(VueNommee("PREmotDecalageY"), "Décalage vertical par défaut.");

    // The fixed texts have no provisional copy: the controls themselves hold the edit until PREok
    // reads them, and setting them again here undoes it.
    Texte(Controle("PREtexteAvant"), p.PtrTexteAvantDefaut);
    Bulle(Controle("PREtexteAvant"), "Fixed text before the variable label's text by default.");
    Texte(Controle("PREtexteApres"), p.PtrTexteApresDefaut);
    Bulle(Controle("PREtexteApres"), "Fixed text after the variable label's text.");

    Bulle(Controle("PREclefBT"), "Ouvrir en cas de problème avec la police.");
    Texte(Controle("PREpoliceTexte"), "Si la police du panneau ne correspond pas à celle "
                                      "utilisée, augmentez de 1 en 1 jusqu'à satisfaction.");
    Texte(Controle("PREpoliceVariable"), std::to_string(p.KPOLICE));
    Bulle(Controle("PREpoliceVariable"), "Modifier de 1 en 1.");

    if (k.GdialoguePRE)
        k.GdialoguePRE->setTitle("Préférences (Brenx-Ovrettes).");
    if (ui::Control* annuler = Controle("PREannulerBT")) {
        annuler->setTitle("Annuler");
        annuler->setToolTip("Aucune modification (Esc).");
    }
    if (ui::Control* defaut = Controle("PREdefautBT")) {
        defaut->setTitle("Par défaut");
        defaut->setToolTip("Retour aux valeurs par défaut (cmd D).");
    }
    Bulle(k.GpreOKbouton, "Validation des nouveaux réglages par défaut (Retour).");
}

// Shows the provisional values as they stand, without reloading them. The modal run is ended by
// FermeDialogue, which both PREok and PREannuler call.
void OvrettesDialogue::PREouvre() {
    if (!c_.c.GdialoguePRE || !c_.s.sUIWindow)
        return;
    // The thickness is selected first, so that typing replaces it straight away.
    if (c_.c.GzoneEpaisseurPRE)
        c_.c.GzoneEpaisseurPRE->selectText();
    c_.s.sUIWindow->runModal(*c_.c.GdialoguePRE);
}

void OvrettesDialogue::PREepaisCBP(ui::Control& sender) {
    Saisie(c_, &Controles::GzoneEpaisseurPRE, sender);
}
// Changes no value; it only selects the thickness field's text.
void OvrettesDialogue::PREmotEpaisseurCBP(ui::Control&) {
    if (c_.c.GzoneEpaisseurPRE)
        c_.c.GzoneEpaisseurPRE->selectText();
}
void OvrettesDialogue::PREzoomCBP(ui::Control& sender) {
    Saisie(c_, &Controles::GzoneZoomPRE, sender);
}
void OvrettesDialogue::PREcorpsCBP(ui::Control& sender) {
    Saisie(c_, &Controles::GzoneCorpsPRE, sender);
}
void OvrettesDialogue::PREattacheCBP(ui::Control& sender) {
    Saisie(c_, &Controles::GzoneAttachePRE, sender);
}
void OvrettesDialogue::PREdecalageXCBP(ui::Control& sender) {
    Saisie(c_, &Controles::GzoneDecalageXPRE, sender);
}
void OvrettesDialogue::PREdecalageYCBP(ui::Control& sender) {
    Saisie(c_, &Controles::GzoneDecalageYPRE, sender);
}
void OvrettesDialogue::PREzoneMargeHorizCBP(ui::Control& sender) {
    Saisie(c_, &Controles::GzoneMargeHorizPRE, sender);
}
void OvrettesDialogue::PREzoneMargeVertiCBP(ui::Control& sender) {
    Saisie(c_, &Controles::GzoneMargeVertiPRE, sender);
}
void OvrettesDialogue::PREzoneMagnetismeCBP(ui::Control& sender) {
    Saisie(c_, &Controles::GzoneMagnetismePRE, sender);
}
void OvrettesDialogue::PREzoneArrondiCBP(ui::Control& sender) {
    Saisie(c_, &Controles::GzoneArrondiPRE, sender);
}

// A name that filters to nothing keeps the name the layer had.
void OvrettesDialogue::PREnomCalqueCBP(ui::Control& sender) {
    const std::string nom = FiltreNomCalque(sender.stringValue());
    if (!nom.empty())
        CopieChaine(c_.p.NomDuCalqueProv, nom);
    // The field is rewritten with the name that was kept, so the user sees what the filter did:
    // "Été n°5" comes back as "Ete n5".
    sender.setStringValue(c_.p.NomDuCalqueProv);
}

// The flag is the reference, not the button's state: it is flipped and then written to the button,
// so both agree whatever the click did to the button. The other toggles below work the same way.
void OvrettesDialogue::PREcalqueSepareCBP(ui::Control& sender) {
    Parametres& p = c_.p;
    p.CalqueSepareProv = !p.CalqueSepareProv;
    Coche(&sender, p.CalqueSepareProv);
    sender.setToolTip(p.CalqueSepareProv ? kBulleCalqueOui : kBulleCalqueNon);
    Actif(c_.c.GnomCalquePRE, p.CalqueSepareProv);
}

void OvrettesDialogue::MontreProchainLancement() {
    // The notice depends on the difference from the value in use, so toggling twice hides it
    // again.
    Montre(Controle("PREprochainLancement"), c_.p.OutilsGroupeProv != c_.p.OutilsGroupe);
}

void OvrettesDialogue::PREoutilGroupeCBP(ui::Control& sender) {
    Parametres& p = c_.p;
    p.OutilsGroupeProv = !p.OutilsGroupeProv;
    Coche(&sender, p.OutilsGroupeProv);
    MontreProchainLancement();
}

void OvrettesDialogue::PREsonCBP(ui::Control& sender) {
    c_.p.SonProv = !c_.p.SonProv;
    Coche(&sender, c_.p.SonProv);
    // Heard only when the sound is being switched on. SonDefaut does not change before OK.
    if (c_.p.SonProv)
        Sonorise(c_, 9001);
}

void OvrettesDialogue::PRELibreAutoCBP(ui::Control& sender) {
    c_.p.FlagAutoProv = !c_.p.FlagAutoProv;
    Coche(&sender, !c_.p.FlagAutoProv);
}

// These four callbacks store the rank of their button in the `pointes` array of
// ActivePointesOuPointsPrefs; reordering one side means reordering the other.
void OvrettesDialogue::PREFlElegantCBP(ui::Control&) {
    c_.p.NumeroFlecheProv = 0;
    ActivePointesOuPointsPrefs(c_);
}
void OvrettesDialogue::PREFlVecteurCBP(ui::Control&) {
    c_.p.NumeroFlecheProv = 1;
    ActivePointesOuPointsPrefs(c_);
}
void OvrettesDialogue::PREFlPleineCBP(ui::Control&) {
    c_.p.NumeroFlecheProv = 2;
    ActivePointesOuPointsPrefs(c_);
}
void OvrettesDialogue::PREFlEditableCBP(ui::Control&) {
    c_.p.NumeroFlecheProv = 3;
    ActivePointesOuPointsPrefs(c_);
}

// The frame callbacks store 0 to 4, the order of the `choix` array in ActiveOvrettesPrefs.
void OvrettesDialogue::PREovrSansCBP(ui::Control&) {
    c_.p.NumeroOvrProv = 0;
    ActiveOvrettesPrefs(c_);
}
void OvrettesDialogue::PREovrRectCBP(ui::Control&) {
    // The one number covers the square, convex and concave rectangles; the radius tells them
    // apart.
    c_.p.NumeroOvrProv = 1;
    ActiveOvrettesPrefs(c_);
}
void OvrettesDialogue::PREovrCercleCBP(ui::Control&) {
    c_.p.NumeroOvrProv = 2;
    ActiveOvrettesPrefs(c_);
}
void OvrettesDialogue::PREovrTriangleCBP(ui::Control&) {
    c_.p.NumeroOvrProv = 3;
    ActiveOvrettesPrefs(c_);
}
void OvrettesDialogue::PREovrEditableCBP(ui::Control&) {
    c_.p.NumeroOvrProv = 4;
    ActiveOvrettesPrefs(c_);
}

void OvrettesDialogue::PREnomsPolicesCBP(ui::Control& sender) {
    c_.p.NumeroPoliceProv = sender.selectedIndex();
    // Number and name are kept as a pair, and PREok commits both. A number for which no font name
    // is found stores an empty name.
    CopieChaine(c_.p.NomPoliceProv, NomDePolice(c_, c_.p.NumeroPoliceProv).value_or(""));
}

void OvrettesDialogue::PREPoliceVariableCBP(ui::Control& sender) {
    // KPOLICE has no provisional copy, so the typed correction is in force before OK.
    c_.p.KPOLICE = sender.intValue();
}

// The correction rows appear below the others, above the buttons: the
// window grows downwards by d, and what hangs from its top edge (the upper
// part, and the correction rows placed at y 10 and −6 of the bottom the
// window had) moves up by d in the window, the buttons staying at the bottom.
void OvrettesDialogue::PREClefCBP(ui::Control& sender) {
    ui::Control* champ = Controle("PREpoliceVariable");
    ui::Control* texte = Controle("PREpoliceTexte");
    // State 1 means that the rows are being closed, and d is then negative: one sequence of moves
    // serves both directions.
    const bool ferme = sender.state() == 1;
    const double d = ferme ? -kHauteurCorrection : kHauteurCorrection;
    Montre(champ, !ferme);
    Montre(texte, !ferme);
    auto place = [](ui::View* vue, double y) {
        if (!vue)
            return;
        ui::Rect cadre = vue->frame();
        cadre.origin.y = y;
        vue->setFrame(cadre);
    };
    // The rows are placed at fixed heights, 60 and 44 when opening, so repeated use cannot make
    // them drift. When closing they are already hidden and need no move.
    if (!ferme) {
        place(champ, 10 + d);
        place(texte, -6 + d);
    }
    // Moved relative to where it is, +50 on opening and −50 on closing, which cancel out.
    if (ui::View* haut = VueNommee("PREzoneHaute"))
        place(haut, haut->frame().origin.y + d);
    if (ui::Window* fenetre = c_.c.GdialoguePRE) {
        ui::Rect cadre = fenetre->frame();
        // The origin is the bottom edge, so lowering it by d while adding d to the height keeps
        // the top edge still: y 200 with height 354 becomes y 150 with height 404, and the top
        // stays at 554.
        cadre.origin.y -= d;
        cadre.size.height += d;
        fenetre->setFrame(cadre, true);
    }
}

// Puts the built-in values in the provisional copies and the controls only. Nothing is committed
// or stored before PREok, so Cancel can still take it back.
void OvrettesDialogue::PREdefaut(ui::Control&) {
    Contexte& c = c_;
    Parametres& p = c.p;
    // The number fields are restored first, from their table, so that ActiveOvrettesPrefs further
    // down works with the restored radius. A field added to the table is covered without a change
    // here.
    for (const ChampTable& ligne : ChampsPreferences().champs)
        RestaureDefaut(c, ChampsPreferences(), ligne);
    p.FlechesPointsProv = true;
    p.NumeroFlecheProv = 0;
    ActivePointesOuPointsPrefs(c);
    p.SonProv = true;
    Coche(Controle("PREson"), true);
    p.CalqueSepareProv = true;
    Coche(Controle("PREcalqueSepare"), true);
    Actif(c.c.GnomCalquePRE, true);
    CopieChaine(p.NomDuCalqueProv, "Ovrettes");
    Texte(c.c.GnomCalquePRE, p.NomDuCalqueProv);
    p.FlagAutoProv = true;
    // Unticked because the automatic text is the built-in choice and the box stands for free text.
    Coche(Controle("PRELibreAuto"), false);
    p.OutilsGroupeProv = false;
    Coche(Controle("PREoutilGroupe"), false);
    // Going back to independent tools is itself a change when they are grouped at present, and the
    // notice then appears.
    MontreProchainLancement();
    p.NumeroOvrProv = 1;
    ActiveOvrettesPrefs(c);
    Texte(Controle("PREtexteAvant"), "");
    Texte(Controle("PREtexteApres"), "");
    Redessine(c.c.GdessinTPRE);
}

// Commits the provisional copies, brings the panel in line, stores the settings and closes. For
// thickness, size, margins, offsets and frame only the default copies change, and the values in
// use are left alone. The automatic text flag, the tool grouping, the snap distance and the radius
// have no default copy, so the value in use is replaced.
void OvrettesDialogue::PREok(ui::Control&) {
    Contexte& c = c_;
    Parametres& p = c.p;
    CopieChaine(p.NomDuCalqueDefaut, p.NomDuCalqueProv);
    p.EpaisseurDefaut = p.EpaisseurProv;
    p.ZoomDefaut = p.ZoomProv;
    p.FlechesPointsDefaut = p.FlechesPointsProv;
    p.NumeroFlecheDefaut = p.NumeroFlecheProv;
    CopieChaine(p.NomPoliceDefaut, p.NomPoliceProv);
    p.NumeroPoliceDefaut = p.NumeroPoliceProv;
    p.CorpsDefaut = p.CorpsProv;
    p.SonDefaut = p.SonProv;
    p.CalqueSepareDefaut = p.CalqueSepareProv;
    p.FlagAuto = p.FlagAutoProv;
    p.OutilsGroupe = p.OutilsGroupeProv;
    Montre(Controle("PREprochainLancement"), false);
    p.LongueurAttacheDefaut = p.LongueurAttacheProv;
    p.DistanceMagnetisme = p.DistanceMagnetismeProv;
    p.DecalageHorizTexteOvretteDefaut = p.DecalageHorizTexteOvretteProv;
    p.DecalageVertiTexteOvretteDefaut = p.DecalageVertiTexteOvretteProv;
    p.MargeHorizDefaut = p.MargeHorizProv;
    p.MargeVertiDefaut = p.MargeVertiProv;
    p.Radius = p.RadiusProv;
    // The radius may have changed the look of the panel's rectangle button.
    ActiveOvrettes(c);
    p.NumeroOvrDefaut = p.NumeroOvrProv;
    // Read straight from the controls, the only place where the edited texts are held.
    p.PtrTexteAvantDefaut = TexteDe(Controle("PREtexteAvant"));
    p.PtrTexteApresDefaut = TexteDe(Controle("PREtexteApres"));
    // The panel's own fields are given the same texts.
    Texte(c.c.GzoneTexteAvant, p.PtrTexteAvantDefaut);
    Texte(c.c.GzoneTexteApres, p.PtrTexteApresDefaut);
    // Comes after all the assignments above, since it gets its values from the context; a setting
    // committed later would be stored with its old value.
    EcritPreferences(c);
    // A position in the panel's list includes the correction, which IndicePolice takes into
    // account; the bare font number could select another font.
    if (c.c.GlistePolices)
        c.c.GlistePolices->selectItem(IndicePolice(p, p.NumeroPoliceDefaut));
    FermeDialogue(c, c.c.GdialoguePRE, c.positions.PositionDialoguePrefs);
}

// The correction, applied at once, stays.
void OvrettesDialogue::PREannuler(ui::Control&) {
    // The window is hidden first, so the fields are not seen jumping back. The reload then makes
    // the next opening start from the defaults instead of the abandoned edits.
    FermeDialogue(c_, c_.c.GdialoguePRE, c_.positions.PositionDialoguePrefs);
    PREinitDialogue();
}

// Links the action names to the callbacks of this dialog. A name has to match letter for letter,
// final colon included, and a new callback needs its own entry to be found through this table.
std::span<const OvrettesDialogue::EntreeAction> OvrettesDialogue::ActionsPreferences() {
    using D = OvrettesDialogue;
    // Static because the returned span only points at the array; an ordinary local would be gone
    // by the time the caller reads it.
    static constexpr EntreeAction kActions[] = {
        {"PREepaisCBP:", &D::PREepaisCBP},
        {"PREmotEpaisseurCBP:", &D::PREmotEpaisseurCBP},
        {"PREzoomCBP:", &D::PREzoomCBP},
        {"PREcorpsCBP:", &D::PREcorpsCBP},
        {"PREattacheCBP:", &D::PREattacheCBP},
        {"PREdecalageXCBP:", &D::PREdecalageXCBP},
        {"PREdecalageYCBP:", &D::PREdecalageYCBP},
        {"PREzoneMargeHorizCBP:", &D::PREzoneMargeHorizCBP},
        {"PREzoneMargeVertiCBP:", &D::PREzoneMargeVertiCBP},
        {"PREzoneMagnetismeCBP:", &D::PREzoneMagnetismeCBP},
        {"PREzoneArrondiCBP:", &D::PREzoneArrondiCBP},
        {"PREnomCalqueCBP:", &D::PREnomCalqueCBP},
        {"PREcalqueSepareCBP:", &D::PREcalqueSepareCBP},
        {"PREoutilGroupeCBP:", &D::PREoutilGroupeCBP},
        {"PREsonCBP:", &D::PREsonCBP},
        {"PRELibreAutoCBP:", &D::PRELibreAutoCBP},
        {"PREFlElegantCBP:", &D::PREFlElegantCBP},
        {"PREFlVecteurCBP:", &D::PREFlVecteurCBP},
        {"PREFlPleineCBP:", &D::PREFlPleineCBP},
        {"PREFlEditableCBP:", &D::PREFlEditableCBP},
        {"PREovrSansCBP:", &D::PREovrSansCBP},
        {"PREovrRectCBP:", &D::PREovrRectCBP},
        {"PREovrCercleCBP:", &D::PREovrCercleCBP},
        {"PREovrTriangleCBP:", &D::PREovrTriangleCBP},
        {"PREovrEditableCBP:", &D::PREovrEditableCBP},
        {"PREnomsPolicesCBP:", &D::PREnomsPolicesCBP},
        {"PREPoliceVariableCBP:", &D::PREPoliceVariableCBP},
        {"PREClefCBP:", &D::PREClefCBP},
        {"PREdefaut:", &D::PREdefaut},
        {"PREok:", &D::PREok},
        {"PREannuler:", &D::PREannuler},
    };
    return kActions;
}
