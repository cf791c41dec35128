/*
 * Runs the label panel: it fills the controls at load, then turns clicks and typed values into
 * changes of the shared parameters. An action arrives by name, is looked up in tables of member
 * functions, and its handler writes c.p before calling the helpers that show c.p in the controls
 * of c.c. Those controls are published from the bound outlets by an acquisition click, so binding
 * and that click must come before the initialisers. Handlers that change the look of the label
 * finish with SimuleAppuiToucheFn, once the parameters are settled.
 */
#include "Source/OvrettesDialogue.h"

#include "Source/Chaines.h"
#include "Source/ChampsPanneau.h"
#include "Source/Couleurs.h"
#include "Source/OvrettesPlugin.h"
#include "Source/OvrettesPointes.h"
#include "Source/OvrettesSelection.h"
#include "Source/SaisiePanneau.h"
#include "Source/Utilitaires.h"
#include "views/Curseurs.h"
#include "views/Vues.h"

#include <algorithm>
#include <initializer_list>

namespace {

// The two tooltips of the text-kind pop-up, shared by PANinit and MontreTypeTexte so that both
// show the same wording for the same FlagAuto.
constexpr const char* kBulleAuto = "Ovrette avec nombre ou texte automatique.";
constexpr const char* kBulleLibre = "Ovrette avec texte libre.";
// The item of the free-text combo that opens the free-texts dialog.
constexpr int kItemModifierTextesLibres = 10;
// Where the wake-up veil covers the panel's controls.
constexpr ui::Rect kCadreVoile = {{0, 97}, {480, 175}};
// Width PANinit gives the help text; its origin and height stay as loaded.
constexpr double kLargeurAide = 220;

// Tooltip of the attach field for a leader kind: 0 oblique, 1 horizontal, 2 vertical. Only the
// oblique one announces a sign, which CoteOblique reads to choose the side of the frame. Another
// kind gives nullptr, which MetBullesAttache passes on to Bulle as it is.
const char* BulleAttache(ai::int32 typeHampes) {
    switch (typeHampes) {
    case 0:
        return "Longueur de la ligne d'attache (+ ou -).";
    case 1:
        return "Longueur de la ligne d'attache verticale (toujours positive).";
    case 2:
        return "Longueur de la ligne d'attache horizontale (toujours positive).";
    default:
        return nullptr;
    }
}

// The panel's field of handle `champ`: its current value shown, a typed
// value taken, a value shown.
void MiseAJour(Contexte& c, ui::Control* Controles::*champ) {
    // The field is named by a pointer to member of Controles, and LigneDuPanneau turns that into
    // its line in the panel's field table. A field shown this way therefore needs a line there.
    MiseAJourChamp(c, ChampsPanneau(), LigneDuPanneau(champ));
}

// The sender is passed beside the field because the typed text comes from the control that fired,
// while the table line says which parameter it belongs to.
void Saisie(Contexte& c, ui::Control* Controles::*champ, const ui::Control& sender) {
    SaisieChamp(c, ChampsPanneau(), LigneDuPanneau(champ), sender);
}

// Shows the number it is given instead of reading the parameter, for callers that already hold the
// value in the unit of display.
void Affiche(Contexte& c, ui::Control* Controles::*champ, double valeur) {
    AfficheChamp(c, LigneDuPanneau(champ), valeur);
}

// The field's current value from its default copy, shown.
void Defaut(Contexte& c, ui::Control* Controles::*champ) {
    RestaureDefaut(c, ChampsPanneau(), LigneDuPanneau(champ));
}

// The number is stored first because ActiveOvrettes takes no kind and works from the context.
void ChoisitOvrette(Contexte& c, ai::int32 numero) {
    c.p.NumeroOvr = numero;
    ActiveOvrettes(c);
    SimuleAppuiToucheFn(c);
}

// Selects a leader kind together with its starting angle: 30 for oblique, 0 for horizontal, 90 for
// vertical. The kind must be stored before ActiveTypeHampes and MetBullesAttache, which read it,
// and the angle before MiseAJour, which shows it. A previously typed angle is lost, even when the
// same kind is chosen again.
void ChoisitTypeHampes(Contexte& c, ai::int32 type, ai::Real angle) {
    c.p.TypeHampes = type;
    ActiveTypeHampes(c);
    c.p.AngleHampe[0] = angle;
    MiseAJour(c, &Controles::GzoneAngleHampe);
    MetBullesAttache(c);
    Redessine(c.c.GAttacheNSView);
}

// The end buttons show the user's choice; the stored default kind is not
// the panel's business.
void ChoisitPointe(Contexte& c, ai::int32 numero) {
    c.p.NumeroFleche = numero;
    ActivePointesOuPoints(c);
    // The stored default is copied before PointesParDefaut and put back after it, so whatever that
    // call does to it is undone. With a default of 0 and a click on kind 2, NumeroFleche ends at 2
    // and NumeroFlecheDefaut is still 0.
    const ai::int32 defaut = c.p.NumeroFlecheDefaut;
    PointesParDefaut(c, numero);
    c.p.NumeroFlecheDefaut = defaut;
    SimuleAppuiToucheFn(c);
}

// The text kind of FlagAuto on the panel: the pop-up's item and tooltip,
// and either the before, variable, after and increment fields with the
// plus sign of the theme, or the free-text combo. The keyboard focus
// leaves a field it hides.
void MontreTypeTexte(Contexte& c) {
    // FlagAuto must be up to date before this runs, since everything below follows from it.
    Controles& k = c.c;
    const bool automatique = c.p.FlagAuto;
    if (k.GlisteTypeTexte) {
        // Item 0 is automatic text and item 1 free text, the same numbering PANlisteTypeTexteCBP
        // reads back from the pop-up.
        k.GlisteTypeTexte->selectItem(automatique ? 0 : 1);
        k.GlisteTypeTexte->setToolTip(automatique ? kBulleAuto : kBulleLibre);
    }
    // These four are both disabled and hidden in free-text mode, the reverse of the free-text
    // combo further down, so the two groups are not on show together.
    for (ui::Control* champ :
         {k.GzoneTexteAvant, k.GzoneTexteAuto, k.GzoneTexteApres, k.GzoneIncrement}) {
        Actif(champ, automatique);
        Montre(champ, automatique);
    }
    // Both plus signs, light and dark, get the same enabled state; which of them is visible is
    // left to MontreSignesPlus.
    Actif(k.GsignePlus, automatique);
    Actif(k.GsignePlusSombre, automatique);
    MontreSignesPlus(c);
    Actif(k.GzoneTexteLibre, !automatique);
    Montre(k.GzoneTexteLibre, !automatique);
    // Comes last because it has to see which fields the lines above have hidden.
    QuitteChampCache(c, ChampsPanneau());
}

// The size steppers: the field's number moved by 5, or 50 with Shift, not below 0.
void PasZoom(Contexte& c, bool plus) {
    // Without the desktop suite the modifier keys cannot be read, and the step is then 5.
    const bool maj = c.s.sUIDesktop && (c.s.sUIDesktop->currentModifierFlags() & ui::kShiftKey);
    const double pas = maj ? 50 : 5;
    const double v = NombreEnDebutDuChamp(c.c.GzoneZoom, EnReel(c.p.Zoom));
    // The minus step stops at zero instead of going negative: from 12 it gives 7, from 3 it gives
    // 0, and with Shift 12 also gives 0. The plus step has no upper limit here.
    c.p.Zoom = plus ? v + pas : (v < pas ? 0 : v - pas);
    PANMiseAjourZoneZoom(c);
}

} // namespace

// Maps action names to the panel's handlers. The names keep their final colon, because action()
// compares whole strings. A new handler needs a line here or in one of the other tables to be
// reachable by name. The array is static, so the returned span stays valid after the call.
std::span<const OvrettesDialogue::EntreeAction> OvrettesDialogue::ActionsPanneau() {
    static constexpr EntreeAction kActions[] = {
        {"PANOvrSansCBP:", &OvrettesDialogue::PANOvrSansCBP},
        {"PANOvrRectCBP:", &OvrettesDialogue::PANOvrRectCBP},
        {"PANOvrCercleCBP:", &OvrettesDialogue::PANOvrCercleCBP},
        {"PANOvrTriangleCBP:", &OvrettesDialogue::PANOvrTriangleCBP},
        {"PANOvrEditableCBP:", &OvrettesDialogue::PANOvrEditableCBP},
        {"PANHampesClassiquesCBP:", &OvrettesDialogue::PANHampesClassiquesCBP},
        {"PANHampesHorizontalesCBP:", &OvrettesDialogue::PANHampesHorizontalesCBP},
        {"PANHampesVerticalesCBP:", &OvrettesDialogue::PANHampesVerticalesCBP},
        {"FlElegantCBP:", &OvrettesDialogue::FlElegantCBP},
        {"FlVecteurCBP:", &OvrettesDialogue::FlVecteurCBP},
        {"FlPleineCBP:", &OvrettesDialogue::FlPleineCBP},
        {"FlCreuseCBP:", &OvrettesDialogue::FlCreuseCBP},
        {"FlEditableCBP:", &OvrettesDialogue::FlEditableCBP},
        {"PANzoomCBP:", &OvrettesDialogue::PANzoomCBP},
        {"PANstepperPlusZoomCBP:", &OvrettesDialogue::PANstepperPlusZoomCBP},
        {"PANstepperMoinsZoomCBP:", &OvrettesDialogue::PANstepperMoinsZoomCBP},
        {"PANepaisCBP:", &OvrettesDialogue::PANepaisCBP},
        {"PANcorpsCBP:", &OvrettesDialogue::PANcorpsCBP},
        {"PANattacheCBP:", &OvrettesDialogue::PANattacheCBP},
        {"PANlongueurHampeCBP:", &OvrettesDialogue::PANlongueurHampeCBP},
        {"PANangleHampeCBP:", &OvrettesDialogue::PANangleHampeCBP},
        {"PANzoneMargeHorizCBP:", &OvrettesDialogue::PANzoneMargeHorizCBP},
        {"PANzoneMargeVertiCBP:", &OvrettesDialogue::PANzoneMargeVertiCBP},
        {"PANdecalageXCBP:", &OvrettesDialogue::PANdecalageXCBP},
        {"PANdecalageYCBP:", &OvrettesDialogue::PANdecalageYCBP},
        {"PANzoneIncrementCBP:", &OvrettesDialogue::PANzoneIncrementCBP},
        {"PANlisteTypeTexteCBP:", &OvrettesDialogue::PANlisteTypeTexteCBP},
        {"PANzoneTexteLibreCBP:", &OvrettesDialogue::PANzoneTexteLibreCBP},
        {"PANnomsPolicesCBP:", &OvrettesDialogue::PANnomsPolicesCBP},
        {"PANbrenxCBP:", &OvrettesDialogue::PANbrenxCBP},
        {"PANurlCBP:", &OvrettesDialogue::PANurlCBP},
        {"PANaideAvant:", &OvrettesDialogue::PANaideAvant},
        {"PANaideApres:", &OvrettesDialogue::PANaideApres},
        {"PANappelDialCouleurCBP:", &OvrettesDialogue::PANappelDialCouleurCBP},
        {"BidonAcquisitionOvrCBP:", &OvrettesDialogue::BidonAcquisitionOvrCBP},
        {"BidonActiveOutilOvrCBP:", &OvrettesDialogue::BidonActiveOutilOvrCBP},
        {"EDIdefaut:", &OvrettesDialogue::EDIdefaut},
        {"EDIpredefinieUnCBP:", &OvrettesDialogue::EDIpredefinieUnCBP},
        {"EDIpredefinieDeuxCBP:", &OvrettesDialogue::EDIpredefinieDeuxCBP},
        {"EDIpredefinieTroisCBP:", &OvrettesDialogue::EDIpredefinieTroisCBP},
        {"EDIpredefinieQuatreCBP:", &OvrettesDialogue::EDIpredefinieQuatreCBP},
        {"EDIpredefinieCinqCBP:", &OvrettesDialogue::EDIpredefinieCinqCBP},
        {"EDIpredefinieSixCBP:", &OvrettesDialogue::EDIpredefinieSixCBP},
        {"EDIflechePleineCBP:", &OvrettesDialogue::EDIflechePleineCBP},
        {"EDIflecheOuverteCBP:", &OvrettesDialogue::EDIflecheOuverteCBP},
        {"EDIlisteGrilleCBP:", &OvrettesDialogue::EDIlisteGrilleCBP},
        {"EDIoutilFlecheCBP:", &OvrettesDialogue::EDIoutilFlecheCBP},
        {"EDIoutilPlumeCBP:", &OvrettesDialogue::EDIoutilPlumeCBP},
        {"EDIsymetrieOuNonCBP:", &OvrettesDialogue::EDIsymetrieOuNonCBP},
        {"EDInumeroDuPointCBP:", &OvrettesDialogue::EDInumeroDuPointCBP},
        {"EDIselectPointControleCBP:", &OvrettesDialogue::EDIselectPointControleCBP},
        {"EDIselectTangenteInCBP:", &OvrettesDialogue::EDIselectTangenteInCBP},
        {"EDIselectTangenteOutCBP:", &OvrettesDialogue::EDIselectTangenteOutCBP},
        {"EDIselectDebutTraitCBP:", &OvrettesDialogue::EDIselectDebutTraitCBP},
        {"EDIpositionXCBP:", &OvrettesDialogue::EDIpositionXCBP},
        {"EDIpositionYCBP:", &OvrettesDialogue::EDIpositionYCBP},
        {"EDIarrondiOuNonCBP:", &OvrettesDialogue::EDIarrondiOuNonCBP},
        {"EDIok:", &OvrettesDialogue::EDIok},
        {"EDIannuler:", &OvrettesDialogue::EDIannuler},
        {"FORdefaut:", &OvrettesDialogue::FORdefaut},
        {"FORpredefinieUnCBP:", &OvrettesDialogue::FORpredefinieUnCBP},
        {"FORpredefinieDeuxCBP:", &OvrettesDialogue::FORpredefinieDeuxCBP},
        {"FORpredefinieTroisCBP:", &OvrettesDialogue::FORpredefinieTroisCBP},
        {"FORpredefinieQuatreCBP:", &OvrettesDialogue::FORpredefinieQuatreCBP},
        {"FORpredefinieCinqCBP:", &OvrettesDialogue::FORpredefinieCinqCBP},
        {"FORpredefinieSixCBP:", &OvrettesDialogue::FORpredefinieSixCBP},
        {"FORcoinHGCBP:", &OvrettesDialogue::FORcoinHGCBP},
        {"FORcoinHDCBP:", &OvrettesDialogue::FORcoinHDCBP},
        {"FORcoinBGCBP:", &OvrettesDialogue::FORcoinBGCBP},
        {"FORcoinBDCBP:", &OvrettesDialogue::FORcoinBDCBP},
        {"FORlisteGrilleCBP:", &OvrettesDialogue::FORlisteGrilleCBP},
        {"FORoutilFlecheCBP:", &OvrettesDialogue::FORoutilFlecheCBP},
        {"FORoutilPlumeCBP:", &OvrettesDialogue::FORoutilPlumeCBP},
        {"FORsymetrieOuNonCBP:", &OvrettesDialogue::FORsymetrieOuNonCBP},
        {"FORnumeroDuPointCBP:", &OvrettesDialogue::FORnumeroDuPointCBP},
        {"FORselectPointControleCBP:", &OvrettesDialogue::FORselectPointControleCBP},
        {"FORselectTangenteInCBP:", &OvrettesDialogue::FORselectTangenteInCBP},
        {"FORselectTangenteOutCBP:", &OvrettesDialogue::FORselectTangenteOutCBP},
        {"FORpositionXCBP:", &OvrettesDialogue::FORpositionXCBP},
        {"FORpositionYCBP:", &OvrettesDialogue::FORpositionYCBP},
        {"FORarrondiOuNonCBP:", &OvrettesDialogue::FORarrondiOuNonCBP},
        {"FORok:", &OvrettesDialogue::FORok},
        {"FORannuler:", &OvrettesDialogue::FORannuler},
    };
    return kActions;
}

namespace {

// Selects the plug-in's tool in the host. Both the tool suite and the tool handle are needed; if
// either is missing nothing happens and no error is reported.
void ActiveOutil(const Contexte& c) {
    if (c.s.sAITool && c.coque.Outil)
        c.s.sAITool->SetSelectedTool(c.coque.Outil);
}

} // namespace

// --- Display and marking -------------------------------------------------

void PANMiseAjourZoneZoom(Contexte& c) {
    // Like the updaters after it that take no number, it shows the stored parameter, so callers
    // assign c.p first, as PasZoom does with c.p.Zoom.
    MiseAJour(c, &Controles::GzoneZoom);
}

void PANMiseAjourZoneEpaisseur(Contexte& c) {
    MiseAJour(c, &Controles::GzoneEpaisseur);
}

void PANmiseAjourZoneCorps(Contexte& c) {
    MiseAJour(c, &Controles::GzoneCorps);
}

void PANmiseAjourZoneMargeHoriz(Contexte& c) {
    MiseAJour(c, &Controles::GzoneMargeHoriz);
}

void PANmiseAjourZoneMargeVerti(Contexte& c) {
    MiseAJour(c, &Controles::GzoneMargeVerti);
}

void PANMiseAjourDecalageX(Contexte& c) {
    MiseAJour(c, &Controles::GzoneDecalageXSeg);
}

void PANMiseAjourDecalageY(Contexte& c) {
    MiseAJour(c, &Controles::GzoneDecalageYSeg);
}

// Takes the length in millimetres from the caller; PANbrenxCBP passes LongueurAttacheDefaut
// directly.
void PANMiseAjourZoneAttache(Contexte& c, double millimetres) {
    Affiche(c, &Controles::GzoneAttache, millimetres);
}

void PANMiseAjourZoneLongueurHampe(Contexte& c, double millimetres) {
    Affiche(c, &Controles::GzoneLongueurHampe, millimetres);
}

void ActiveOvrettes(Contexte& c) {
    ActivationBoutonsOvrettes(c);
}

// Brings the three leader buttons and the oblique-only fields into line with TypeHampes. It
// changes no parameter, so it can be called again at will.
void ActiveTypeHampes(Contexte& c) {
    Controles& k = c.c;
    // The order of this array is the numbering of TypeHampes: a button's index is the kind it
    // stands for.
    ui::Control* const boutons[] = {k.GhampesClassiques, k.GhampesHorizontales,
                                    k.GhampesVerticales};
    // The chosen button gets state 0 and the others 1, which is the reverse of the usual on and
    // off. With TypeHampes at 1 the states are 1, 0, 1.
    for (int i = 0; i < 3; ++i)
        if (boutons[i])
            boutons[i]->setState(i == c.p.TypeHampes ? 0 : 1);
    // The angle and attach fields are open to typing for oblique leaders and closed for the other
    // kinds, whose angle was fixed by ChoisitTypeHampes.
    const bool oblique = c.p.TypeHampes == 0;
    Actif(k.GzoneAngleHampe, oblique);
    Actif(k.GzoneAttache, oblique);
}

// The field and the drawing beside it share one tooltip. It depends on TypeHampes, so it has to be
// refreshed after every change of kind.
void MetBullesAttache(Contexte& c) {
    const char* bulle = BulleAttache(c.p.TypeHampes);
    Bulle(c.c.GzoneAttache, bulle);
    Bulle(c.c.GAttacheNSView, bulle);
}

// --- The controller ------------------------------------------------------

void OvrettesDialogue::bindOutlet(const std::string& name, const ui::Outlet& outlet) {
    // Binding a name a second time replaces the first outlet. This only fills the map; the
    // controls reach c_.c when BidonAcquisitionOvrCBP publishes them.
    outlets_[name] = outlet;
}

// Looks through the panel, colour, free-text and preference tables in that order and runs the
// first entry whose name matches exactly. A name found in none of them is ignored without a
// message.
void OvrettesDialogue::action(const std::string& name, ui::Control& sender) {
    for (const std::span<const EntreeAction> table :
         {ActionsPanneau(), ActionsCouleurs(), ActionsTextesLibres(), ActionsPreferences()})
        for (const EntreeAction& a : table)
            if (name == a.nom) {
                (this->*a.action)(sender);
                // Leaves both loops, so one action runs one handler even if a later table repeats
                // the name.
                return;
            }
}

// This and the three creators below work alike: the object is built with the shared context,
// handed to objets_ to be kept, and returned as a plain pointer.
ui::DrawnView* OvrettesDialogue::createView(const std::string& className) {
    return objets_.keep(CreeVue(className, c_));
}

ui::SliderCell* OvrettesDialogue::createSliderCell(const std::string& className) {
    return objets_.keep(CreeCellule(className, c_));
}

ui::TextCommandDelegate* OvrettesDialogue::createTextDelegate(const std::string& className) {
    return objets_.keep(CreeDelegue(className, c_));
}

ui::WindowDelegate* OvrettesDialogue::createWindowDelegate(const std::string& className) {
    return objets_.keep(CreeDelegueFenetre(className, c_));
}

// Returns nullptr for a name that was not bound and also for an outlet that carries no control, so
// callers test the result. Using find keeps the lookup from adding an empty entry to the map.
ui::Control* OvrettesDialogue::Controle(const std::string& nom) const {
    const auto it = outlets_.find(nom);
    return it == outlets_.end() ? nullptr : it->second.control;
}

// The same lookup for the view side of an outlet.
ui::View* OvrettesDialogue::VueNommee(const std::string& nom) const {
    const auto it = outlets_.find(nom);
    return it == outlets_.end() ? nullptr : it->second.view;
}

// Start-up sequence, run once the outlets are bound. The order matters: controls, then cursors and
// window positions, then the dialogs, then the panel.
void OvrettesDialogue::awakeFromLoad() {
    // BidonAcquisitionOvrCBP is what fills c_.c from the outlets, and the steps below read c_.c,
    // so this click comes first.
    if (ui::Control* bidon = Controle("BidonAcquisitionOvr"))
        bidon->performClick();
    // The default positions are computed from the visible frame of the main screen, which the
    // window suite supplies; without that suite this step is skipped.
    if (c_.s.sUIWindow) {
        CalculerCurseurs(c_);
        CalculePositionsDefaut(c_.positions, c_.s.sUIWindow->mainScreenVisibleFrame(),
                               c_.p.TypeCouleurContours);
    }
    InitialiseDialogues();
    PANinit();
    // Left for last so that it acts on the controls after PANinit has enabled or disabled them one
    // by one.
    ActiverZonesOvrettes(c_, false);
}

// Runs the initialiser of each dialog. It comes before PANinit and after the outlets have been
// published.
void OvrettesDialogue::InitialiseDialogues() {
    PREinitDialogue();
    COUinitDialogue();
    MODinitDialogue();
    EDIinitDialogue();
    FORinitDialogue();
    ABOinitDialogue();
}

// Gives the panel its starting state. For most settings the parameter is set first and the
// matching display call follows, because those calls read the parameter back. Values come from the
// stored defaults, except a few fixed ones: oblique leaders at 30 degrees, a 40 mm leader, an
// increment of 1 and the variable text "1".
void OvrettesDialogue::PANinit() {
    Contexte& c = c_;
    Controles& k = c.c;
    Parametres& p = c.p;

    if (k.GboutonReveilOvrNSView)
        k.GboutonReveilOvrNSView->setFrame(kCadreVoile);
    // The fields and the page number in the theme's colours, read afresh.
    ChangementLuminosite(c);

    // The attach is written straight from its default copy, with a dot as decimal separator and
    // its unit.
    Texte(k.GzoneAttache, TexteNombreG(p.LongueurAttacheDefaut, " mm", '.'));
    // Set here for MetBullesAttache, which picks the tooltip from it.
    p.TypeHampes = 0;
    MetBullesAttache(c);

    Bulle(k.GzoneMargeHoriz, "Marge horizontale.");
    Bulle(k.GmotMargeX, "Marge horizontale.");
    Bulle(k.GzoneMargeVerti, "Marge verticale.");
    Bulle(k.GmotMargeY, "Marge verticale.");
    // Defaut copies the stored default into the current value as well as showing it, so the two
    // margins need no separate assignment.
    Defaut(c, &Controles::GzoneMargeHoriz);
    Defaut(c, &Controles::GzoneMargeVerti);

    if (k.GlisteTypeTexte) {
        k.GlisteTypeTexte->selectItem(p.FlagAuto ? 0 : 1);
        k.GlisteTypeTexte->setToolTip(p.FlagAuto ? kBulleAuto : kBulleLibre);
    }

    Bulle(k.GzoneTexteAvant, "Texte fixe avant le texte variable de l'ovrette.");
    Texte(k.GzoneTexteAvant, p.PtrTexteAvantDefaut);
    Bulle(k.GzoneTexteAuto, "Texte variable de l'ovrette (nombre ou lettres).");
    Texte(k.GzoneTexteAuto, "1");
    Bulle(k.GzoneTexteApres, "Texte fixe après le texte variable de l'ovrette.");
    Texte(k.GzoneTexteApres, p.PtrTexteApresDefaut);

    // The parameter is assigned before MiseAJour, which would otherwise show the previous
    // increment.
    p.IncrementNbr = 1;
    MiseAJour(c, &Controles::GzoneIncrement);
    Bulle(k.GzoneIncrement, "Incrément (ce qui sera ajouté à chaque nouveau clic).");

    InitStylesOvrettes(c);
    RecalculeCouleurs(c);

    Bulle(k.GurlBT, kBulleUrl);
    Bulle(k.GbrenxBT, kBulleBrenx);

    Defaut(c, &Controles::GzoneZoom);
    Bulle(k.GzoneZoom, "Taille des pointes des flèches (Clic+Commande->taille par défaut).");
    Defaut(c, &Controles::GzoneEpaisseur);
    Bulle(k.GzoneEpaisseur, "Épaisseur des traits (Clic+Commande->épaisseur par défaut).");
    Defaut(c, &Controles::GzoneCorps);
    Bulle(k.GzoneCorps, "Corps du texte.");
    Bulle(k.GdessinT, "Corps du texte.");

    Defaut(c, &Controles::GzoneDecalageXSeg);
    Defaut(c, &Controles::GzoneDecalageYSeg);
    // Each offset tooltip is used twice, for the field and for the word beside it, hence the local
    // constants.
    constexpr const char* kBulleDecalageX =
        "Décalage horizontal du texte (Clic+Commande->décalage par défaut)";
    constexpr const char* kBulleDecalageY =
        "Décalage vertical du texte (Clic+Commande->décalage par défaut)";
    Bulle(k.GzoneDecalageXSeg, kBulleDecalageX);
    Bulle(k.GclicMotDecalG, kBulleDecalageX);
    Bulle(k.GzoneDecalageYSeg, kBulleDecalageY);
    Bulle(k.GclicMotDecalD, kBulleDecalageY);

    Texte(k.GzoneLongueurHampe, "40 mm");
    Bulle(k.GzoneLongueurHampe, "Longueur de la hampe.");
    Bulle(k.GlongueurHampeNSView, "Longueur de la hampe.");
    // The same 30 degrees the oblique button gives, so the start-up state matches a click on it.
    p.AngleHampe[0] = 30;
    MiseAJour(c, &Controles::GzoneAngleHampe);
    Bulle(k.GzoneAngleHampe, "Inclinaison du trait (entre 0° et 360°).");
    Bulle(k.GmotAngleHampe, "Inclinaison du trait (entre 0° et 360°).");

    PANrechercheNomsPolices();

    // Both the kind and FlechesPoints are restored before the call that updates the buttons from
    // them.
    p.NumeroFleche = p.NumeroFlecheDefaut;
    p.FlechesPoints = p.FlechesPointsDefaut;
    ActivePointesOuPoints(c);

    p.NumeroOvr = p.NumeroOvrDefaut;
    ActiveOvrettes(c);

    p.TypeHampes = 0;
    Bulle(k.GhampesClassiques, "Hampes obliques.");
    Bulle(k.GhampesHorizontales, "Hampes horizontales.");
    Bulle(k.GhampesVerticales, "Hampes verticales.");
    ActiveTypeHampes(c);

    Redessine(k.GdessinCouleur);
    Redessine(k.GdessinT);
    Redessine(k.GmotZoomNSView);
    Actif(k.GzoneTexteLibre, false);

    // Help opens on page 1, so the previous-page button starts disabled. PageAide and NbrPages
    // must be set before TexteAide, which prints both.
    PageAide = 1;
    NbrPages = kNombrePagesAide;
    Actif(k.GaidePageAvant, false);
    if (k.Gaide) {
        ui::Rect cadre = k.Gaide->frame();
        cadre.size.width = kLargeurAide;
        k.Gaide->setFrame(cadre);
    }
    TexteAide();
}

// Refills a font list from the host, one item per host index and in the same order, so an item's
// position is the host's index. It does nothing without a list, and leaves the list empty when the
// fonts cannot be counted.
void RemplitListePolices(Contexte& c, ui::Control* liste) {
    if (!liste)
        return;
    liste->removeAllItems();
    ai::int32 nombre = 0;
    if (c.s.sAIFont->CountFonts(&nombre) != ai::kNoErr)
        return;
    for (ai::int32 i = 0; i < nombre; ++i) {
        const std::optional<std::string> nom = NomDePolice(c, i);
        // A font whose name cannot be read gets an empty item and ends the filling. If index 2 of
        // 5 fails, the list has three items, the last one blank.
        liste->addItem(nom.value_or(""));
        if (!nom)
            break;
    }
}

// Full name of the font at a host index, or nullopt when either host call fails. The second call
// is skipped if the first one failed, since there is then no font key to pass.
std::optional<std::string> NomDePolice(Contexte& c, ai::int32 indice) {
    ai::FontKey police = nullptr;
    char nom[1024] = {};
    ai::Err e = c.s.sAIFont->IndexFontList(indice, &police);
    if (!e)
        e = c.s.sAIFont->GetFullFontName(police, nom, sizeof nom);
    // Guarantees a terminated string even if the host filled the whole buffer.
    nom[sizeof nom - 1] = '\0';
    if (e)
        return std::nullopt;
    return std::string(nom);
}

// The list is refilled before the selection, because refilling removes the items. IndicePolice
// converts the stored font number to a list position; NumeroDePolice does the reverse when the
// user picks a font.
void OvrettesDialogue::PANrechercheNomsPolices() {
    Parametres& p = c_.p;
    ui::Control* liste = c_.c.GlistePolices;
    RemplitListePolices(c_, liste);
    p.NumeroPolice = p.NumeroPoliceDefaut;
    if (liste)
        liste->selectItem(IndicePolice(p, p.NumeroPoliceDefaut));
}

// Shows the current help page and its number as page/total, for example "1/" followed by NbrPages.
// PageAide must already be within 1 to NbrPages.
void OvrettesDialogue::TexteAide() {
    Texte(c_.c.Gaide, TexteAidePage(PageAide));
    Texte(c_.c.GnumeroPage, std::to_string(PageAide) + "/" + std::to_string(NbrPages));
}

// --- Actions -------------------------------------------------------------

void OvrettesDialogue::PANOvrSansCBP(ui::Control&) {
    // Kind 0 draws no frame: the placement code returns before touching the frame path.
    ChoisitOvrette(c_, 0);
}

void OvrettesDialogue::PANOvrRectCBP(ui::Control&) {
    // Kind 1 covers both rectangles; the corners are square when Radius is 0 and rounded or
    // hollowed otherwise.
    ChoisitOvrette(c_, 1);
}

void OvrettesDialogue::PANOvrCercleCBP(ui::Control&) {
    ChoisitOvrette(c_, 2);
}

void OvrettesDialogue::PANOvrTriangleCBP(ui::Control&) {
    // Kind 3 is the trapezoid, which becomes a triangle when the text is narrow. For a height of
    // 10 the limit is about 11.55: a width of 8 is raised to it and the top side shrinks to a
    // point.
    ChoisitOvrette(c_, 3);
}

void OvrettesDialogue::PANOvrEditableCBP(ui::Control&) {
    // Kind 4 is the outline built from the user's own corner shape.
    ChoisitOvrette(c_, 4);
}

void OvrettesDialogue::PANHampesClassiquesCBP(ui::Control&) {
    ChoisitTypeHampes(c_, 0, 30);
}

void OvrettesDialogue::PANHampesHorizontalesCBP(ui::Control&) {
    ChoisitTypeHampes(c_, 1, 0);
}

void OvrettesDialogue::PANHampesVerticalesCBP(ui::Control&) {
    ChoisitTypeHampes(c_, 2, 90);
}

void OvrettesDialogue::FlElegantCBP(ui::Control&) {
    ChoisitPointe(c_, 0);
}

void OvrettesDialogue::FlVecteurCBP(ui::Control&) {
    ChoisitPointe(c_, 1);
}

void OvrettesDialogue::FlPleineCBP(ui::Control&) {
    ChoisitPointe(c_, 2);
}

void OvrettesDialogue::FlCreuseCBP(ui::Control&) {
    ChoisitPointe(c_, 2);
}

void OvrettesDialogue::FlEditableCBP(ui::Control&) {
    ChoisitPointe(c_, 3);
}

// This and the other field actions below only name their field; reading and storing the typed
// value is done by Saisie through the field table.
void OvrettesDialogue::PANzoomCBP(ui::Control& sender) {
    Saisie(c_, &Controles::GzoneZoom, sender);
}

void OvrettesDialogue::PANstepperPlusZoomCBP(ui::Control&) {
    PasZoom(c_, true);
}

void OvrettesDialogue::PANstepperMoinsZoomCBP(ui::Control&) {
    PasZoom(c_, false);
}

void OvrettesDialogue::PANepaisCBP(ui::Control& sender) {
    Saisie(c_, &Controles::GzoneEpaisseur, sender);
}

void OvrettesDialogue::PANcorpsCBP(ui::Control& sender) {
    Saisie(c_, &Controles::GzoneCorps, sender);
}

void OvrettesDialogue::PANattacheCBP(ui::Control& sender) {
    Saisie(c_, &Controles::GzoneAttache, sender);
}

void OvrettesDialogue::PANlongueurHampeCBP(ui::Control& sender) {
    Saisie(c_, &Controles::GzoneLongueurHampe, sender);
}

void OvrettesDialogue::PANangleHampeCBP(ui::Control& sender) {
    Saisie(c_, &Controles::GzoneAngleHampe, sender);
}

void OvrettesDialogue::PANzoneMargeHorizCBP(ui::Control& sender) {
    Saisie(c_, &Controles::GzoneMargeHoriz, sender);
}

void OvrettesDialogue::PANzoneMargeVertiCBP(ui::Control& sender) {
    Saisie(c_, &Controles::GzoneMargeVerti, sender);
}

void OvrettesDialogue::PANdecalageXCBP(ui::Control& sender) {
    Saisie(c_, &Controles::GzoneDecalageXSeg, sender);
}

void OvrettesDialogue::PANdecalageYCBP(ui::Control& sender) {
    Saisie(c_, &Controles::GzoneDecalageYSeg, sender);
}

void OvrettesDialogue::PANzoneIncrementCBP(ui::Control& sender) {
    Saisie(c_, &Controles::GzoneIncrement, sender);
}

// Acts only when the choice differs from FlagAuto. Picking the current item again therefore does
// not replace the free text in use with the first preset.
void OvrettesDialogue::PANlisteTypeTexteCBP(ui::Control& sender) {
    const int choix = sender.selectedIndex();
    if (choix == 1 && c_.p.FlagAuto) {
        // The flag changes before MontreTypeTexte, which decides from it what to show.
        c_.p.FlagAuto = false;
        MontreTypeTexte(c_);
        // The first preset as the free-texts dialog holds it, when it is there.
        const ui::Control* premier = Controle("MODtexteLibreUn");
        DefinirTexteLibre(c_, premier ? premier->stringValue() : c_.p.PtrTexteLibre1);
    } else if (choix == 0 && !c_.p.FlagAuto) {
        c_.p.FlagAuto = true;
        MontreTypeTexte(c_);
    }
}

// Item 10 is a command rather than a text, so it opens the dialog and leaves the free text
// unchanged; with any other index the sender's string becomes the free text.
void OvrettesDialogue::PANzoneTexteLibreCBP(ui::Control& sender) {
    if (sender.selectedIndex() == kItemModifierTextesLibres) {
        if (c_.c.GdialogueMOD)
            c_.c.GdialogueMOD->makeKeyAndOrderFront();
        // The combo keeps showing the free text in use as it was typed, not
        // the item's title.
        if (c_.p.PtrTexteLibre)
            sender.setStringValue(c_.p.TexteLibreUtf8);
    } else {
        DefinirTexteLibre(c_, sender.stringValue());
    }
    SimuleAppuiToucheFn(c_);
}

void OvrettesDialogue::PANnomsPolicesCBP(ui::Control& sender) {
    // The list position is converted to a font number before it is stored, because the two
    // numberings are kept apart.
    c_.p.NumeroPolice = NumeroDePolice(c_.p, sender.selectedIndex());
    SimuleAppuiToucheFn(c_);
}

// Puts the panel back to the stored defaults. FlagAuto and TypeHampes are not assigned here, so
// the chosen text kind and leader kind are kept.
void OvrettesDialogue::PANbrenxCBP(ui::Control&) {
    Contexte& c = c_;
    Controles& k = c.c;
    Parametres& p = c.p;
    Defaut(c, &Controles::GzoneEpaisseur);
    Defaut(c, &Controles::GzoneZoom);
    p.FlechesPoints = p.FlechesPointsDefaut;
    Redessine(k.GmotZoomNSView);
    p.NumeroFleche = p.NumeroFlecheDefaut;
    ActivePointesOuPoints(c);
    // The number passed is already the stored default, so no copy of it is held around the call as
    // in ChoisitPointe.
    PointesParDefaut(c, p.NumeroFleche);
    Defaut(c, &Controles::GzoneDecalageXSeg);
    Defaut(c, &Controles::GzoneDecalageYSeg);
    PANMiseAjourZoneAttache(c, p.LongueurAttacheDefaut);
    Defaut(c, &Controles::GzoneMargeHoriz);
    Defaut(c, &Controles::GzoneMargeVerti);
    // The reset angle is 45 degrees, while start-up and the oblique button give 30.
    p.AngleHampe[0] = 45;
    MiseAJour(c, &Controles::GzoneAngleHampe);
    p.NumeroPolice = p.NumeroPoliceDefaut;
    if (k.GlistePolices)
        k.GlistePolices->selectItem(IndicePolice(p, p.NumeroPoliceDefaut));
    Defaut(c, &Controles::GzoneCorps);
    p.NumeroOvr = p.NumeroOvrDefaut;
    ActiveOvrettes(c);
    // The fixed texts as the preferences dialog holds them, when it is there.
    const ui::Control* avant = Controle("PREtexteAvant");
    const ui::Control* apres = Controle("PREtexteApres");
    // The stored default stands in when the dialog's control is missing, not when its text is
    // empty; an emptied field gives an empty text.
    Texte(k.GzoneTexteAvant, avant ? TexteDe(avant) : p.PtrTexteAvantDefaut);
    Texte(k.GzoneTexteApres, apres ? TexteDe(apres) : p.PtrTexteApresDefaut);
    MontreTypeTexte(c);
    Redessine(k.GmotZoomNSView);
    SimuleAppuiToucheFn(c);
}

void OvrettesDialogue::PANurlCBP(ui::Control&) {
    if (c_.s.sUIDesktop)
        c_.s.sUIDesktop->openURL(kAdresseFabricant);
}

// Goes back one help page. From page 2 the count falls to 1, so the button is disabled and its
// tooltip says this is the first page. A click on page 1 would give 0, which is brought back to 1.
void OvrettesDialogue::PANaideAvant(ui::Control&) {
    Controles& k = c_.c;
    --PageAide;
    if (PageAide > 1) {
        Bulle(k.GaidePageAvant, "Page précédente de l'aide.");
        Actif(k.GaidePageAvant, true);
    } else {
        Bulle(k.GaidePageAvant, "Première page de l'aide.");
        Actif(k.GaidePageAvant, false);
        PageAide = 1;
    }
    // After a step back there is a page ahead, so the next-page button is enabled again in both
    // cases.
    Bulle(k.GaidePageApres, "Page suivante de l'aide.");
    Actif(k.GaidePageApres, true);
    TexteAide();
}

// The mirror of PANaideAvant: the last page disables the next-page button, and a count beyond
// NbrPages is brought back to it.
void OvrettesDialogue::PANaideApres(ui::Control&) {
    Controles& k = c_.c;
    ++PageAide;
    if (PageAide < NbrPages) {
        Bulle(k.GaidePageApres, "Page suivante de l'aide.");
        Actif(k.GaidePageApres, true);
    } else {
        Bulle(k.GaidePageApres, "Dernière page de l'aide.");
        Actif(k.GaidePageApres, false);
        PageAide = NbrPages;
    }
    Bulle(k.GaidePageAvant, "Page précédente de l'aide.");
    Actif(k.GaidePageAvant, true);
    TexteAide();
}

// Selects the tool, then copies every bound outlet into c_.c under its name. An outlet bound after
// this loop is not in c_.c until the action runs again.
void OvrettesDialogue::BidonAcquisitionOvrCBP(ui::Control&) {
    ActiveOutil(c_);
    for (const auto& [nom, outlet] : outlets_)
        PublieControle(c_.c, nom, outlet);
}

// Selects the tool without publishing the controls again.
void OvrettesDialogue::BidonActiveOutilOvrCBP(ui::Control&) {
    ActiveOutil(c_);
}
