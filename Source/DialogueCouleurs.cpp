// The colour dialog (prefix COU): the provisional colours of the stroke,
// fill and text in grey, RGB or CMYK, the fill switch, the lock and the two
// arrowhead angles; OK commits and stores them, Cancel drops them.

#include "Source/DialogueCouleurs.h"

#include "Source/ChampsCouleurs.h"
#include "Source/EcritLitPrefs.h"
#include "Source/OvrettesDialogue.h"
#include "Source/OvrettesPointes.h"
#include "host/ui/WindowSuite.h"

#include <cmath>
#include <initializer_list>

namespace {

constexpr const char* kTitreDialogue = "Couleurs (Brenx-Ovrettes).";
constexpr const char* kBulleVerrouille =
    "Les contours, les fonds et le texte auront la même couleur.";
constexpr const char* kBulleDeverrouille =
    "Les contours, les fonds et le texte pourront avoir des couleurs différentes.";

struct TextesCanal {
    const char* lettre;
    const char* nom;
    const char* glissiere;
    const char* zone;
};

// Indexed by Canal: the rows must stay in the order of that enum.
constexpr TextesCanal kTextes[kNbCanaux] = {
    {"G", "Gris", "Glissière de réglage du gris.", "Niveau de gris (de 0 % à 100 %)."},
    {"R", "Rouge", "Glissière de réglage du rouge.", "Niveau de rouge (de 0 à 255)."},
    {"V", "Vert", "Glissière de réglage du vert.", "Niveau de vert (de 0 à 255)."},
    {"B", "Bleu", "Glissière de réglage du bleu.", "Niveau de bleu (de 0 à 255)."},
    {"C", "Cyan", "Glissière de réglage du cyan.", "Pourcentage de cyan (de 0% à 100%)."},
    {"M", "Magenta", "Glissière de réglage du magenta.", "Pourcentage de magenta (de 0% à 100%)."},
    {"J", "Jaune", "Glissière de réglage du jaune.", "Pourcentage de jaune (de 0% à 100%)."},
    {"N", "Noir", "Glissière de réglage du noir.", "Pourcentage de noir (de 0% à 100%)."},
};

// Window heights by kind, and where the bottom rows go.
constexpr double kHauteurs[] = {213, 251, 271};
// Heights count upwards from the window's bottom edge, so these rows keep the same y whatever the
// kind's window height.
constexpr double kYBoutons = 12;
constexpr double kYCibles = 61;
constexpr double kYLegendes = 47;

void Titre(ui::Control* bouton, const char* texte) {
    if (bouton)
        bouton->setTitle(texte);
}

void PlaceY(ui::View* vue, double y) {
    if (!vue)
        return;
    ui::Rect cadre = vue->frame();
    cadre.origin.y = y;
    vue->setFrame(cadre);
}

// A shift of 0 is common, since the dialog is laid out again even when the kind stays the same:
// the frame is then not touched.
void DecaleY(ui::View* vue, double dy) {
    if (vue && dy != 0)
        PlaceY(vue, vue->frame().origin.y + dy);
}

// For CMYK the test accepts 4 to 7. An unknown kind has an empty range, so no channel belongs to
// it.
bool DansLeType(int canal, ai::int32 type) {
    const PlageCanaux plage = CanauxDuType(type);
    return canal >= plage.premier && canal < plage.premier + plage.nombre;
}

} // namespace

// --- Shared routines -----------------------------------------------------

int CibleEditee(const Parametres& p) {
    // The result stays within 0 … 2, so it can index the captions and the field table without a
    // further check.
    return p.ContourFondTexte >= kCibleContour && p.ContourFondTexte <= kCibleTexte
               ? p.ContourFondTexte
               : kCibleContour;
}

double& CanalProv(Parametres& p, int cible, int canal) {
    // A reference into the parameter set: assigning to it changes the provisional copy. The
    // channel is not checked here, so callers keep it within 0 … 7.
    return p.*ChampsCible(cible, true).canaux[canal];
}

double CanalProv(const Parametres& p, int cible, int canal) {
    return p.*ChampsCible(cible, true).canaux[canal];
}

ai::int32& TypeProv(Parametres& p, int cible) {
    return p.*ChampsCible(cible, true).type;
}

double ValeurAffichee(int canal, double valeur) {
    // RGB levels lose their fraction, 127.6 giving 127; percentages keep theirs.
    return TypeDuCanal(canal) == kTypeRVB ? std::trunc(valeur) : valeur;
}

void RangeCanalProv(Contexte& c, int canal, double valeur) {
    if (canal < 0 || canal >= kNbCanaux)
        return;
    // With the lock on, the value goes to all three targets; without it, to the edited one alone.
    // The committed fields stay as they are until OK.
    const int edite = CibleEditee(c.p);
    for (int cible = kCibleContour; cible <= kCibleTexte; ++cible)
        if (cible == edite || c.p.CadenasCouleursProv)
            CanalProv(c.p, cible, canal) = valeur;
}

void AfficheCanal(Contexte& c, int canal, double valeur) {
    // The slider gets the value as ValeurAffichee cuts it, while the field's row below receives it
    // uncut.
    if (ui::Control* glissiere = c.c.GglissiereOvr[canal])
        glissiere->setDoubleValue(ValeurAffichee(canal, valeur));
    AfficheChamp(c, LigneCouleurs(kZonesCanaux[canal]), valeur);
}

void ActiveReglages(Contexte& c, bool actif) {
    // Hidden channels are switched too, so that they are in the right state when another kind
    // brings them into view.
    for (int canal = 0; canal < kNbCanaux; ++canal) {
        Actif(c.c.GglissiereOvr[canal], actif);
        Actif(c.c.*kZonesCanaux[canal], actif);
    }
}

void RedessineCaseCouleur(Contexte& c) {
    Redessine(c.c.GCaseCouleurOvr);
    // The fill switch is on view only while the fill is edited, so its redraw is tied to that
    // target.
    if (CibleEditee(c.p) == kCibleFond)
        Redessine(c.c.GAvecSansFond);
}

void RedessineReglages(Contexte& c) {
    // Only the channels of the active kind are on view. TypeCouleurActif therefore has to be set
    // before this call, as ActiverZones does.
    const PlageCanaux plage = CanauxDuType(c.p.TypeCouleurActif);
    for (int canal = plage.premier; canal < plage.premier + plage.nombre; ++canal) {
        Redessine(c.c.GglissiereOvr[canal]);
        Redessine(c.c.GinterieurGlissiere[canal]);
    }
    RedessineCaseCouleur(c);
    Redessine(c.c.GdessinAnglePointeUn);
    Redessine(c.c.GdessinAnglePointeDeux);
}

void BullesAngleDeux(Contexte& c) {
    const char* bulle = c.p.FlagFlechePleinCreuxCreuseProv ? kBulleAngleCreuse : kBulleAnglePleine;
    Bulle(c.c.GanglePointeDeux, bulle);
    Bulle(c.c.GdessinAnglePointeDeux, bulle);
}

// --- The controller's routines -------------------------------------------

void OvrettesDialogue::COUinitDialogue() {
    // Resets the whole dialog from the committed values. It also runs on each close, and this is
    // how Cancel drops edits: the provisional copies are overwritten here.
    Contexte& c = c_;
    Controles& k = c.c;
    Parametres& p = c.p;

    if (k.GdialogueCOU)
        k.GdialogueCOU->setTitle(kTitreDialogue);
    Titre(k.GcouAnnulerBT, "Annuler");
    Bulle(k.GcouAnnulerBT, "Aucune modification (Esc).");
    Titre(k.GcouDefautBT, "Défaut");
    Bulle(k.GcouDefautBT, "Retour aux valeurs par défaut (cmd D).");
    Bulle(k.GcouOKbouton, "Validation des nouveaux réglages par défaut (Retour).");
    Bulle(k.GAvecSansFond, "Avec/Sans fond.");
    Bulle(k.GcontoursFondsOuTexte, "Modifier la couleur des contours, des fonds ou du texte.");

    if (k.GcontoursFondsOuTexte)
        k.GcontoursFondsOuTexte->selectItem(kCibleContour);
    // Set early, because the redraws and captions further down ask CibleEditee which target is
    // edited, and it has to agree with the pop-up.
    p.ContourFondTexte = kCibleContour;
    // An earlier edit of a switched-off fill may have left the sliders and fields disabled; the
    // stroke needs them active.
    ActiveReglages(c, true);

    p.AvecFondProv = p.AvecFond;
    Montre(k.GAvecSansFond, false);

    // All eight channels are copied, not just those of the target's kind, so that no provisional
    // channel keeps a dropped edit.
    for (int cible = kCibleContour; cible <= kCibleTexte; ++cible)
        for (int canal = 0; canal < kNbCanaux; ++canal)
            CanalProv(p, cible, canal) = p.*ChampsCible(cible).canaux[canal];
    // Hidden channels are filled in as well: AfficheValeurs later refreshes the active kind only.
    for (int canal = 0; canal < kNbCanaux; ++canal)
        AfficheCanal(c, canal, CanalProv(p, kCibleContour, canal));

    for (int cible = kCibleContour; cible <= kCibleTexte; ++cible)
        TypeProv(p, cible) = p.*ChampsCible(cible).type;
    p.CadenasCouleursProv = p.CadenasCouleurs;
    // Reads the provisional kind, so it has to come after the loop that copies the kinds.
    p.TypeCouleurActif = p.TypeCouleurContoursProv;
    if (k.GtypeCouleur)
        k.GtypeCouleur->selectItemWithTag(p.TypeCouleurActif);
    ActiverZones(p.TypeCouleurActif);

    for (int canal = 0; canal < kNbCanaux; ++canal) {
        Titre(k.GlabelCanal[canal], kTextes[canal].lettre);
        Bulle(k.GlabelCanal[canal], kTextes[canal].nom);
        Bulle(k.GglissiereOvr[canal], kTextes[canal].glissiere);
        Bulle(k.*kZonesCanaux[canal], kTextes[canal].zone);
    }
    p.AnglePointe1Prov = p.AnglePointe1;
    p.AnglePointe2Prov = p.AnglePointe2;
    AfficheAngles();
    // Copied before BullesAngleDeux, which chooses its tooltip from the provisional flag.
    p.FlagFlechePleinCreuxCreuseProv = p.FlagFlechePleinCreuxCreuse;
    BullesAngleDeux(c);
    Bulle(k.GanglePointeUn, "Angle de pointe de flèche (de 0° à 90°).");

    MontreCadenas();

    RedessineCaseCouleur(c);
    // Comes last because the captions depend on the provisional kinds, channels and lock, all
    // loaded by now.
    COUajusteCouleurLabels();
}

void OvrettesDialogue::AfficheAngles() {
    // The callers set the provisional angles first, then have both fields refreshed through their
    // rows.
    for (ui::Control* Controles::*angle :
         {&Controles::GanglePointeUn, &Controles::GanglePointeDeux})
        MiseAJourChamp(c_, ChampsCouleurs(), LigneCouleurs(angle));
}

void OvrettesDialogue::MontreCadenas() {
    Controles& k = c_.c;
    const bool verrou = c_.p.CadenasCouleursProv;
    if (k.Gcadenas) {
        // The button's state runs the other way from the flag: 0 is locked, 1 unlocked.
        k.Gcadenas->setState(verrou ? 0 : 1);
        k.Gcadenas->setToolTip(verrou ? kBulleVerrouille : kBulleDeverrouille);
    }
    // Under the lock no other target can be chosen. Where the lock comes on, the callers also go
    // back to the stroke, so that the disabled pop-up does not stay on the fill or text.
    Actif(k.GcontoursFondsOuTexte, !verrou);
}

void OvrettesDialogue::ActiverZones(ai::int32 type) {
    Contexte& c = c_;
    Controles& k = c.c;
    // Another kind leaves the layout as it was. The test also guards kHauteurs below, which has
    // entries for 0 … 2 only.
    if (type < kTypeGris || type > kTypeCMJN)
        return;
    // Goes through all channels, so that the rows of the former kind are hidden in the same pass
    // that shows the new ones.
    for (int canal = 0; canal < kNbCanaux; ++canal) {
        const bool montre = DansLeType(canal, type);
        Montre(k.GglissiereOvr[canal], montre);
        Montre(k.GinterieurGlissiere[canal], montre);
        Montre(k.*kZonesCanaux[canal], montre);
        Montre(k.GlabelCanal[canal], montre);
    }
    // Has to precede RedessineReglages, which picks its sliders and gradients by this kind.
    c.p.TypeCouleurActif = type;
    RedessineReglages(c);
    // The first channel is grey, red or cyan, according to the kind: typing can start there at
    // once.
    if (ui::Control* premier = k.*kZonesCanaux[CanauxDuType(type).premier])
        premier->selectText();

    ui::Window* fenetre = k.GdialogueCOU;
    if (!fenetre)
        return;
    ui::Rect cadre = fenetre->frame();
    const double bas = std::trunc(cadre.origin.y);
    const double hauteur = std::trunc(cadre.size.height);
    const double nouvelle = kHauteurs[type];
    // Keeps the top edge in place while the height changes. From grey to CMYK with the bottom at
    // 400 and a height of 213, the top is 613; the new bottom is 613 - 271 = 342.
    cadre.origin.y = bas + hauteur - nouvelle;
    cadre.size.height = nouvelle;
    fenetre->setFrame(cadre, true);

    // The kind pop-up, the colour box, the fill switch and the channel rows
    // hang from the top edge; the angle rows stay at the bottom.
    const double dy = nouvelle - hauteur;
    // With y counted from the bottom, these views must rise by as much as the window grows to keep
    // their distance from the top: 38 from grey to RGB. The move is relative, so it is right only
    // if the views stood where the former height put them.
    for (ui::View* vue :
         {static_cast<ui::View*>(k.GtypeCouleur), k.GCaseCouleurOvr, k.GAvecSansFond})
        DecaleY(vue, dy);
    // Rows just hidden move too. Left behind, they would be at the wrong height when their kind is
    // chosen again.
    for (int canal = 0; canal < kNbCanaux; ++canal) {
        DecaleY(k.GglissiereOvr[canal], dy);
        DecaleY(k.GinterieurGlissiere[canal], dy);
        DecaleY(k.*kZonesCanaux[canal], dy);
        DecaleY(k.GlabelCanal[canal], dy);
    }
    for (ui::Control* signe : k.GlabelPourCent)
        DecaleY(signe, dy);

    // These get a fixed y instead of a shift, so their former position does not matter.
    for (ui::Control* bouton : {k.GcouAnnulerBT, k.GcouDefautBT, k.GcouOKbouton})
        PlaceY(bouton, kYBoutons);
    PlaceY(k.GcontoursFondsOuTexte, kYCibles);
    PlaceY(k.Gcadenas, kYCibles);
    for (ui::Control* legende : k.GlabelCible)
        PlaceY(legende, kYLegendes);
}

void OvrettesDialogue::COUactiverZonesGris() {
    ActiverZones(kTypeGris);
}

void OvrettesDialogue::COUactiverZonesRVB() {
    ActiverZones(kTypeRVB);
}

void OvrettesDialogue::COUactiverZonesCMJN() {
    ActiverZones(kTypeCMJN);
}

void OvrettesDialogue::AfficheCible(int cible) {
    Contexte& c = c_;
    Parametres& p = c.p;
    const bool fond = cible == kCibleFond;
    Montre(c.c.GAvecSansFond, fond);
    // Only the fill can be switched off, and its sliders and fields are then disabled. Stroke and
    // text keep theirs active.
    ActiveReglages(c, !fond || p.AvecFondProv);
    if (fond)
        Redessine(c.c.GAvecSansFond);

    // From here on CibleEditee gives the new target, which the values, the colour box and the
    // captions below all rely on. The cast needs a target within 0 … 2, which the callers see to.
    p.ContourFondTexte = static_cast<ai::int8>(cible);
    p.TypeCouleurActif = TypeProv(p, cible);
    if (c.c.GtypeCouleur)
        c.c.GtypeCouleur->selectItemWithTag(p.TypeCouleurActif);
    ActiverZones(p.TypeCouleurActif);
    AfficheValeurs();
    RedessineCaseCouleur(c);
    COUajusteCouleurLabels();
}

void OvrettesDialogue::AfficheValeurs() {
    // Channels of other kinds are hidden and may show older numbers: whoever changes the kind
    // calls this again to refresh them.
    const PlageCanaux plage = CanauxDuType(c_.p.TypeCouleurActif);
    const int cible = CibleEditee(c_.p);
    for (int canal = plage.premier; canal < plage.premier + plage.nombre; ++canal)
        AfficheCanal(c_, canal, CanalProv(c_.p, cible, canal));
}

void OvrettesDialogue::GlissiereBougee(int canal, ui::Control& glissiere) {
    // Grey and RGB move by whole steps, CMYK continuously.
    const double valeur = canal <= kBleu ? glissiere.intValue() : glissiere.doubleValue();
    AfficheChamp(c_, LigneCouleurs(kZonesCanaux[canal]), valeur);
    // Stored before the redraws, which would otherwise show the former value. The captions take
    // their colour from the provisional channels, so they follow the slider as well.
    RangeCanalProv(c_, canal, valeur);
    RedessineReglages(c_);
    COUajusteCouleurLabels();
}

// The row's `apres` sets the slider and redraws.
void OvrettesDialogue::ZoneValidee(int canal, ui::Control& zone) {
    SaisieChamp(c_, ChampsCouleurs(), LigneCouleurs(kZonesCanaux[canal]), zone);
}

// --- Actions ---------------------------------------------------------------

void OvrettesDialogue::COUtypeCouleurCBP(ui::Control& sender) {
    Parametres& p = c_.p;
    // The item's index is taken as the kind, while elsewhere the item is selected by tag. Items
    // must therefore stand in the order grey, RGB, CMYK, with tags 0, 1 and 2.
    const ai::int32 type = sender.selectedIndex();
    if (type < kTypeGris || type > kTypeCMJN)
        return;
    const int edite = CibleEditee(p);
    p.TypeCouleurActif = type;
    TypeProv(p, edite) = type;
    const PlageCanaux plage = CanauxDuType(type);
    // Nothing is converted between kinds: the new kind starts from its committed channels. A cyan
    // set to 40 but not yet confirmed is lost on going to RGB and back.
    for (int canal = plage.premier; canal < plage.premier + plage.nombre; ++canal)
        CanalProv(p, edite, canal) = p.*ChampsCible(edite).canaux[canal];
    // The loop above has already loaded the edited target, so under the lock it serves as the
    // source for the other two.
    if (p.CadenasCouleursProv)
        for (int cible = kCibleContour; cible <= kCibleTexte; ++cible) {
            TypeProv(p, cible) = type;
            for (int canal = plage.premier; canal < plage.premier + plage.nombre; ++canal)
                CanalProv(p, cible, canal) = CanalProv(p, edite, canal);
        }
    ActiverZones(type);
    AfficheValeurs();
    COUajusteCouleurLabels();
}

void OvrettesDialogue::COUcontoursFondsOuTexteCBP(ui::Control& sender) {
    // The index is the target's number, so the items must stand in the order stroke, fill, text.
    // Any other index changes nothing.
    const int cible = sender.selectedIndex();
    if (cible >= kCibleContour && cible <= kCibleTexte)
        AfficheCible(cible);
}

void OvrettesDialogue::COUcadenasCBP(ui::Control&) {
    Parametres& p = c_.p;
    // Unlocking leaves the colours as they are and only makes the target pop-up available again.
    if (p.CadenasCouleursProv) {
        p.CadenasCouleursProv = false;
        MontreCadenas();
        return;
    }
    p.CadenasCouleursProv = true;
    MontreCadenas();
    // Selected from code, since MontreCadenas has just disabled the pop-up for the user.
    if (c_.c.GcontoursFondsOuTexte)
        c_.c.GcontoursFondsOuTexte->selectItem(kCibleContour);
    p.TypeCouleurTexteProv = p.TypeCouleurContoursProv;
    const PlageCanaux plage = CanauxDuType(p.TypeCouleurContoursProv);
    for (int canal = plage.premier; canal < plage.premier + plage.nombre; ++canal)
        CanalProv(p, kCibleTexte, canal) = CanalProv(p, kCibleContour, canal);
    // From the fill target the switch goes and the sliders come back.
    AfficheCible(kCibleContour);
}

// Each slider has an action of its own because the table at the end binds actions by name. The
// action only adds the channel; GlissiereBougee does the work.
void OvrettesDialogue::COUglissiereGrisCBP(ui::Control& sender) {
    GlissiereBougee(kGris, sender);
}

void OvrettesDialogue::COUglissiereRougeCBP(ui::Control& sender) {
    GlissiereBougee(kRouge, sender);
}

void OvrettesDialogue::COUglissiereVertCBP(ui::Control& sender) {
    GlissiereBougee(kVert, sender);
}

void OvrettesDialogue::COUglissiereBleuCBP(ui::Control& sender) {
    GlissiereBougee(kBleu, sender);
}

void OvrettesDialogue::COUglissiereCyanCBP(ui::Control& sender) {
    GlissiereBougee(kCyan, sender);
}

void OvrettesDialogue::COUglissiereMagentaCBP(ui::Control& sender) {
    GlissiereBougee(kMagenta, sender);
}

void OvrettesDialogue::COUglissiereJauneCBP(ui::Control& sender) {
    GlissiereBougee(kJaune, sender);
}

void OvrettesDialogue::COUglissiereNoirCBP(ui::Control& sender) {
    GlissiereBougee(kNoir, sender);
}

// The fields follow the same pattern: each action supplies its channel, and ZoneValidee finds the
// row from it.
void OvrettesDialogue::COUzoneGris(ui::Control& sender) {
    ZoneValidee(kGris, sender);
}

void OvrettesDialogue::COUzoneRouge(ui::Control& sender) {
    ZoneValidee(kRouge, sender);
}

void OvrettesDialogue::COUzoneVert(ui::Control& sender) {
    ZoneValidee(kVert, sender);
}

void OvrettesDialogue::COUzoneBleu(ui::Control& sender) {
    ZoneValidee(kBleu, sender);
}

void OvrettesDialogue::COUzoneCyan(ui::Control& sender) {
    ZoneValidee(kCyan, sender);
}

void OvrettesDialogue::COUzoneMagenta(ui::Control& sender) {
    ZoneValidee(kMagenta, sender);
}

void OvrettesDialogue::COUzoneJaune(ui::Control& sender) {
    ZoneValidee(kJaune, sender);
}

void OvrettesDialogue::COUzoneNoir(ui::Control& sender) {
    ZoneValidee(kNoir, sender);
}

void OvrettesDialogue::COUSelectionneZoneVoisine(ui::Control& sender) {
    // A click on a channel's letter selects the field next to it. The letter is recognised by its
    // address, so a sender that is not one of the eight labels selects nothing.
    for (int canal = 0; canal < kNbCanaux; ++canal)
        if (c_.c.GlabelCanal[canal] == &sender && c_.c.*kZonesCanaux[canal])
            (c_.c.*kZonesCanaux[canal])->selectText();
}

// The rows' `apres` redraw the angle views.
void OvrettesDialogue::COUanglePointeUnCBP(ui::Control& sender) {
    SaisieChamp(c_, ChampsCouleurs(), LigneCouleurs(&Controles::GanglePointeUn), sender);
}

void OvrettesDialogue::COUanglePointeDeuxCBP(ui::Control& sender) {
    SaisieChamp(c_, ChampsCouleurs(), LigneCouleurs(&Controles::GanglePointeDeux), sender);
}

void OvrettesDialogue::COUdefaut(ui::Control&) {
    Parametres& p = c_.p;
    // Only provisional values change here: the defaults take effect with OK, and Cancel still
    // drops them.
    for (int cible = kCibleContour; cible <= kCibleTexte; ++cible)
        TypeProv(p, cible) = kTypeGris;
    p.AnglePointe1Prov = 17;
    p.AnglePointe2Prov = 17;
    AfficheAngles();
    p.FlagFlechePleinCreuxCreuseProv = true;
    BullesAngleDeux(c_);
    p.CadenasCouleursProv = true;
    MontreCadenas();
    if (c_.c.GcontoursFondsOuTexte)
        c_.c.GcontoursFondsOuTexte->selectItem(kCibleContour);
    // In percent of black: 100 is black, 0 is white.
    p.GrisContourProv = 100;
    p.GrisFondProv = 0;
    p.GrisTexteProv = 100;
    // Runs after the kinds and greys are set, because it reads them to lay out the rows and fill
    // in the values.
    AfficheCible(kCibleContour);
}

void OvrettesDialogue::COUajusteCouleurLabels() {
    AjusteCouleurLabels(c_);
}

void AjusteCouleurLabels(Contexte& c) {
    Controles& k = c.c;
    const Parametres& p = c.p;
    const int edite = CibleEditee(p);
    const ai::int32 type = p.*ChampsCible(edite, true).type;
    // Grey has one percent field and CMYK four; RGB levels run to 255 and take no sign.
    const int signes = type == kTypeGris ? 1 : type == kTypeCMJN ? 4 : 0;
    // The signs belong to positions, not channels: the first serves grey as well as cyan.
    for (int i = 0; i < 4; ++i)
        Montre(k.GlabelPourCent[i], i < signes);
    for (int canal = 0; canal < kNbCanaux; ++canal)
        Montre(k.GlabelCanal[canal], DansLeType(canal, type));

    if (edite != kCibleTexte) {
        Redessine(k.GdessinAnglePointeUn);
        Redessine(k.GdessinAnglePointeDeux);
    }

    // Each caption is painted in its own target's provisional colour; under the lock all three
    // show the stroke's.
    for (int cible = kCibleContour; cible <= kCibleTexte; ++cible)
        if (ui::Control* legende = k.GlabelCible[cible])
            legende->setTextColor(
                ApercuCouleur(p, p.CadenasCouleursProv ? kCibleContour : cible, true));
}

void OvrettesDialogue::COUok(ui::Control&) {
    Contexte& c = c_;
    Parametres& p = c.p;
    p.AnglePointe1 = p.AnglePointe1Prov;
    p.AnglePointe2 = p.AnglePointe2Prov;
    p.FlagFlechePleinCreuxCreuse = p.FlagFlechePleinCreuxCreuseProv;
    p.CadenasCouleurs = p.CadenasCouleursProv;
    // The kinds are committed before the channels: the next loop asks the committed kind which
    // channels to copy.
    for (int cible = kCibleContour; cible <= kCibleTexte; ++cible)
        p.*ChampsCible(cible).type = TypeProv(p, cible);
    p.AvecFond = p.AvecFondProv;
    for (int cible = kCibleContour; cible <= kCibleTexte; ++cible) {
        // Only the channels of the chosen kind are committed. After trying grey 40 and then
        // confirming RGB, the committed grey is still the former one.
        const PlageCanaux plage = CanauxDuType(p.*ChampsCible(cible).type);
        for (int canal = plage.premier; canal < plage.premier + plage.nombre; ++canal)
            p.*ChampsCible(cible).canaux[canal] = CanalProv(p, cible, canal);
    }
    EcritPrefsCouleurs(c);

    // Reads the committed fields, so it has to follow the copies above.
    RecalculeCouleurs(c);
    if (p.NumeroFleche == 1 || p.NumeroFleche == 2) {
        // Only the shape is rebuilt: the stored default kind stays.
        const ai::int32 defaut = p.NumeroFlecheDefaut;
        // Runs after the angles and the flag have been committed, so the head is rebuilt with the
        // new settings in place.
        PointesParDefaut(c, p.NumeroFleche);
        p.NumeroFlecheDefaut = defaut;
    }
    Redessine(c.c.GdessinCouleur);
    Redessine(c.c.GdessinT);
    ActivePointesOuPoints(c);
    // Closing comes last because it re-initialises the dialog: done before the copies, it would
    // overwrite the edits with the old values.
    FermeCouleurs();
}

void OvrettesDialogue::COUannuler(ui::Control&) {
    // No undo step is needed: the re-initialisation on closing replaces the provisional values
    // with the committed ones.
    FermeCouleurs();
    // The second angle view may have swapped the panel's solid and hollow
    // buttons: they show the committed kind again.
    ActivePointesOuPoints(c_);
}

void OvrettesDialogue::FermeCouleurs() {
    if (ui::Window* fenetre = c_.c.GdialogueCOU) {
        // The frame is recorded while it still has the height of the last kind shown. The reset
        // below may change that height, and COUouvre records the frame again afterwards.
        c_.positions.PositionDialogueCouleurs = fenetre->frame();
        fenetre->orderOut();
    }
    const ui::WindowSuite* w = c_.s.sUIWindow;
    if (w)
        w->activateHostApplication();
    // Done once the window is off the screen, so the return to the stroke and the committed kind
    // is not seen.
    COUinitDialogue();
    // The preferences dialog it may have been opened from shows the colours
    // it leaves.
    Redessine(c_.c.GdessinCouleurPRE);
    Redessine(c_.c.GdessinTPRE);
    // Ends the modal run that COUouvre started; what follows runModal there then goes on.
    if (w)
        w->stopModal();
}

void OvrettesDialogue::COUouvre() {
    ui::Window* fenetre = c_.c.GdialogueCOU;
    const ui::WindowSuite* t = c_.s.sUIWindow;
    if (!fenetre || !t)
        return;
    // A click on a colour box while the dialog is open only brings it forward.
    if (fenetre->isVisible()) {
        // Returns before the reset, so edits in progress in the open dialog are kept.
        fenetre->makeKeyAndOrderFront();
        return;
    }
    // Control stays here until the run is stopped, normally by FermeCouleurs through OK or Cancel.
    t->runModal(*fenetre);
    // OK and Cancel re-initialise the dialog; a run that ended otherwise
    // leaves edits behind, which go too.
    COUinitDialogue();
    // A kind given up by Cancel gave the window another height: the record
    // keeps the height the dialog now has, so that the next opening applies
    // a frame that fits the rows of its kind.
    c_.positions.PositionDialogueCouleurs = fenetre->frame();
}

void OvrettesDialogue::PANappelDialCouleurCBP(ui::Control&) {
    // Unlike COUouvre this starts no modal run, and it resets the dialog even if it is already
    // open.
    if (c_.c.GdialogueCOU)
        c_.c.GdialogueCOU->makeKeyAndOrderFront();
    COUinitDialogue();
}

std::span<const OvrettesDialogue::EntreeAction> OvrettesDialogue::ActionsCouleurs() {
    // Pairs each action name with its method. The table is static, so the span returned stays
    // valid after the call; a new action needs a row here as well as its method.
    static constexpr EntreeAction kActions[] = {
        {"COUtypeCouleurCBP:", &OvrettesDialogue::COUtypeCouleurCBP},
        {"COUcontoursFondsOuTexteCBP:", &OvrettesDialogue::COUcontoursFondsOuTexteCBP},
        {"COUcadenasCBP:", &OvrettesDialogue::COUcadenasCBP},
        {"COUglissiereGrisCBP:", &OvrettesDialogue::COUglissiereGrisCBP},
        {"COUglissiereRougeCBP:", &OvrettesDialogue::COUglissiereRougeCBP},
        {"COUglissiereVertCBP:", &OvrettesDialogue::COUglissiereVertCBP},
        {"COUglissiereBleuCBP:", &OvrettesDialogue::COUglissiereBleuCBP},
        {"COUglissiereCyanCBP:", &OvrettesDialogue::COUglissiereCyanCBP},
        {"COUglissiereMagentaCBP:", &OvrettesDialogue::COUglissiereMagentaCBP},
        {"COUglissiereJauneCBP:", &OvrettesDialogue::COUglissiereJauneCBP},
        {"COUglissiereNoirCBP:", &OvrettesDialogue::COUglissiereNoirCBP},
        {"COUzoneGris:", &OvrettesDialogue::COUzoneGris},
        {"COUzoneRouge:", &OvrettesDialogue::COUzoneRouge},
        {"COUzoneVert:", &OvrettesDialogue::COUzoneVert},
        {"COUzoneBleu:", &OvrettesDialogue::COUzoneBleu},
        {"COUzoneCyan:", &OvrettesDialogue::COUzoneCyan},
        {"COUzoneMagenta:", &OvrettesDialogue::COUzoneMagenta},
        {"COUzoneJaune:", &OvrettesDialogue::COUzoneJaune},
        {"COUzoneNoir:", &OvrettesDialogue::COUzoneNoir},
        {"COUSelectionneZoneVoisine:", &OvrettesDialogue::COUSelectionneZoneVoisine},
        {"COUanglePointeUnCBP:", &OvrettesDialogue::COUanglePointeUnCBP},
        {"COUanglePointeDeuxCBP:", &OvrettesDialogue::COUanglePointeDeuxCBP},
        {"COUdefaut:", &OvrettesDialogue::COUdefaut},
        {"COUok:", &OvrettesDialogue::COUok},
        {"COUannuler:", &OvrettesDialogue::COUannuler},
    };
    return kActions;
}
