#pragma once
// The controller of the interface file "OvrettesDialogue": the panel's
// outlets and actions (prefix PAN, and the end-kind buttons), the panel's
// creation, its initialisation from the preference defaults, and its paged
// help. The dialogs' outlets and actions join it with each dialog.
//
// The panel shows and edits current values only: nothing it changes is
// stored. After a change that alters the label in progress, it asks for a
// redraw through the key-press nudge.

#include "Source/Contexte.h"
#include "Source/OvrettesMenu.h"
#include "host/ui/Interface.h"

#include <map>
#include <optional>
#include <span>
#include <string>

// The maker's page that the link button opens, and what the buttons say.
inline constexpr const char* kAdresseFabricant = "https://ovrettes.example.org/";
// The about dialog's address button.
inline constexpr const char* kTitreAdresseFabricant = "ovrettes.example.org";
inline constexpr const char* kBulleUrl =
    "Brenx-Ovrettes, de Brenx : le mode d'emploi sur ovrettes.example.org.";
inline constexpr const char* kBulleBrenx =
    "Brenx : la prochaine ovrette reprend les réglages des préférences.";

// The help has this many pages; the text of page n (1 … 13), "" for another
// number. Each page begins with its title in capitals and an empty line;
// lines end with carriage returns.
inline constexpr int kNombrePagesAide = 13;
const char* TexteAidePage(int page);

// Display routines: each formats one current value into its field (none
// when the field is not published). Points and degrees: two decimals
// without trailing zeros, the unit, the decimal comma; the size: "%g" and
// "%", with the comma.
void PANMiseAjourZoneZoom(Contexte& c);
void PANMiseAjourZoneEpaisseur(Contexte& c);
void PANmiseAjourZoneCorps(Contexte& c);
void PANmiseAjourZoneMargeHoriz(Contexte& c);
void PANmiseAjourZoneMargeVerti(Contexte& c);
void PANMiseAjourDecalageX(Contexte& c);
void PANMiseAjourDecalageY(Contexte& c);
// The attach and leader lengths are shown in millimetres, with a point.
void PANMiseAjourZoneAttache(Contexte& c, double millimetres);
void PANMiseAjourZoneLongueurHampe(Contexte& c, double millimetres);

// The frame-kind buttons for NumeroOvr and Radius.
void ActiveOvrettes(Contexte& c);
// The leader-kind buttons for TypeHampes; the angle and attach fields are
// enabled only for oblique leaders.
void ActiveTypeHampes(Contexte& c);
// The end-kind buttons for FlechesPoints and NumeroFleche.
inline void ActivePointesOuPoints(Contexte& c) {
    MontreFlechesOuPoints(c);
}

// The tooltip of the attach field and of its word-button for TypeHampes
// (oblique, horizontal, vertical leaders); left as it was for another kind.
void MetBullesAttache(Contexte& c);

// The host's fonts by their full names into the list, in the host's order,
// up to the first that cannot be read (an empty title).
void RemplitListePolices(Contexte& c, ui::Control* liste);
// The full name of the host's font `indice`; none when the host cannot say.
std::optional<std::string> NomDePolice(Contexte& c, ai::int32 indice);

// The preferences dialog's arrowhead or point buttons for FlechesPointsProv
// and NumeroFlecheProv, and its frame buttons for NumeroOvrProv (of the
// three rectangle buttons, the one of RadiusProv's sign shown).
void ActivePointesOuPointsPrefs(Contexte& c);
void ActiveOvrettesPrefs(Contexte& c);

// The preferences dialog's display routines: each provisional value shown
// in its field, in the field's format.
void MiseAjourZoneEpaisseurPrefs(Contexte& c);
void MiseAjourZoneZoomPrefs(Contexte& c);
void MiseAjourZoneCorpsPrefs(Contexte& c);
void MiseAjourZoneAttachePrefs(Contexte& c);
void MiseAjourZoneDecalageXPrefs(Contexte& c);
void MiseAjourZoneDecalageYPrefs(Contexte& c);
void MiseAjourZoneMargeHorizPrefs(Contexte& c);
void MiseAjourZoneMargeVertiPrefs(Contexte& c);
void MiseAjourZoneMagnetismePrefs(Contexte& c);
void MiseAjourZoneArrondiPrefs(Contexte& c);

// The layer name as the preferences keep it: plain ASCII (accents dropped
// from their letters), only letters, digits and " _-.!", at most 254 bytes.
std::string FiltreNomCalque(const std::string& utf8);

class OvrettesDialogue final : public ui::Controller {
public:
    explicit OvrettesDialogue(Contexte& c) : c_(c) { c_.coque.Controleur = this; }
    virtual ~OvrettesDialogue() { c_.coque.Controleur = nullptr; }
    OvrettesDialogue(const OvrettesDialogue&) = delete;
    OvrettesDialogue& operator=(const OvrettesDialogue&) = delete;

    // ui::Controller. Outlets are kept until BidonAcquisitionOvrCBP: publishes
    // them; the drawn views and the field delegate come from views/.
    void bindOutlet(const std::string& name, const ui::Outlet& outlet) override;
    void action(const std::string& name, ui::Control& sender) override;
    ui::DrawnView* createView(const std::string& className) override;
    ui::SliderCell* createSliderCell(const std::string& className) override;
    ui::TextCommandDelegate* createTextDelegate(const std::string& className) override;
    ui::WindowDelegate* createWindowDelegate(const std::string& className) override;
    // The panel's creation: the label tool made current and the handles
    // published, the cursors, the dialogs' positions and initialisations,
    // PANinit, and the passive state until the tool is selected.
    void awakeFromLoad() override;

    // The panel from the preference defaults and the host (fonts, theme,
    // path style), its tooltips and its first help page.
    void PANinit();
    // The host's fonts into PANlistePolices; NumeroPolice from its default.
    void PANrechercheNomsPolices();
    // PageAide's text into PANaide, and "page/count" into PANnumeroPage.
    void TexteAide();

    // Actions, by the names the interface file gives them.
    void PANOvrSansCBP(ui::Control& sender);
    void PANOvrRectCBP(ui::Control& sender);
    void PANOvrCercleCBP(ui::Control& sender);
    void PANOvrTriangleCBP(ui::Control& sender);
    void PANOvrEditableCBP(ui::Control& sender);
    void PANHampesClassiquesCBP(ui::Control& sender);
    void PANHampesHorizontalesCBP(ui::Control& sender);
    void PANHampesVerticalesCBP(ui::Control& sender);
    void FlElegantCBP(ui::Control& sender);
    void FlVecteurCBP(ui::Control& sender);
    void FlPleineCBP(ui::Control& sender);
    void FlCreuseCBP(ui::Control& sender);
    void FlEditableCBP(ui::Control& sender);
    void PANzoomCBP(ui::Control& sender);
    void PANstepperPlusZoomCBP(ui::Control& sender);
    void PANstepperMoinsZoomCBP(ui::Control& sender);
    void PANepaisCBP(ui::Control& sender);
    void PANcorpsCBP(ui::Control& sender);
    void PANattacheCBP(ui::Control& sender);
    void PANlongueurHampeCBP(ui::Control& sender);
    void PANangleHampeCBP(ui::Control& sender);
    void PANzoneMargeHorizCBP(ui::Control& sender);
    void PANzoneMargeVertiCBP(ui::Control& sender);
    void PANdecalageXCBP(ui::Control& sender);
    void PANdecalageYCBP(ui::Control& sender);
    void PANzoneIncrementCBP(ui::Control& sender);
    void PANlisteTypeTexteCBP(ui::Control& sender);
    void PANzoneTexteLibreCBP(ui::Control& sender);
    void PANnomsPolicesCBP(ui::Control& sender);
    void PANbrenxCBP(ui::Control& sender);
    void PANurlCBP(ui::Control& sender);
    void PANaideAvant(ui::Control& sender);
    void PANaideApres(ui::Control& sender);
    void PANappelDialCouleurCBP(ui::Control& sender);
    void BidonAcquisitionOvrCBP(ui::Control& sender);
    void BidonActiveOutilOvrCBP(ui::Control& sender);

    // The arrowhead editor (EditeurFlecheDialogue.cpp).
    void EDIinitDialogue();
    void MiseAjourNbrPointsEDI();
    void EDIdefaut(ui::Control& sender);
    void EDIpredefinieUnCBP(ui::Control& sender);
    void EDIpredefinieDeuxCBP(ui::Control& sender);
    void EDIpredefinieTroisCBP(ui::Control& sender);
    void EDIpredefinieQuatreCBP(ui::Control& sender);
    void EDIpredefinieCinqCBP(ui::Control& sender);
    void EDIpredefinieSixCBP(ui::Control& sender);
    void EDIflechePleineCBP(ui::Control& sender);
    void EDIflecheOuverteCBP(ui::Control& sender);
    void EDIlisteGrilleCBP(ui::Control& sender);
    void EDIoutilFlecheCBP(ui::Control& sender);
    void EDIoutilPlumeCBP(ui::Control& sender);
    void EDIsymetrieOuNonCBP(ui::Control& sender);
    void EDInumeroDuPointCBP(ui::Control& sender);
    void EDIselectPointControleCBP(ui::Control& sender);
    void EDIselectTangenteInCBP(ui::Control& sender);
    void EDIselectTangenteOutCBP(ui::Control& sender);
    void EDIselectDebutTraitCBP(ui::Control& sender);
    void EDIpositionXCBP(ui::Control& sender);
    void EDIpositionYCBP(ui::Control& sender);
    void EDIarrondiOuNonCBP(ui::Control& sender);
    void EDIok(ui::Control& sender);
    void EDIannuler(ui::Control& sender);

    // The frame corner editor (EditeurFormeDialogue.cpp).
    void FORinitDialogue();
    void MiseAjourNbrPointsFOR();
    void FORdefaut(ui::Control& sender);
    void FORpredefinieUnCBP(ui::Control& sender);
    void FORpredefinieDeuxCBP(ui::Control& sender);
    void FORpredefinieTroisCBP(ui::Control& sender);
    void FORpredefinieQuatreCBP(ui::Control& sender);
    void FORpredefinieCinqCBP(ui::Control& sender);
    void FORpredefinieSixCBP(ui::Control& sender);
    void FORcoinHGCBP(ui::Control& sender);
    void FORcoinHDCBP(ui::Control& sender);
    void FORcoinBGCBP(ui::Control& sender);
    void FORcoinBDCBP(ui::Control& sender);
    void FORlisteGrilleCBP(ui::Control& sender);
    void FORoutilFlecheCBP(ui::Control& sender);
    void FORoutilPlumeCBP(ui::Control& sender);
    void FORsymetrieOuNonCBP(ui::Control& sender);
    void FORnumeroDuPointCBP(ui::Control& sender);
    void FORselectPointControleCBP(ui::Control& sender);
    void FORselectTangenteInCBP(ui::Control& sender);
    void FORselectTangenteOutCBP(ui::Control& sender);
    void FORpositionXCBP(ui::Control& sender);
    void FORpositionYCBP(ui::Control& sender);
    void FORarrondiOuNonCBP(ui::Control& sender);
    void FORok(ui::Control& sender);
    void FORannuler(ui::Control& sender);
    // The colour dialog (DialogueCouleurs.cpp). COUinitDialogue copies the
    // current colours, angles and lock into their provisional copies and
    // sets up the controls; it runs at load, after OK and Cancel, and after
    // each modal run.
    void COUinitDialogue();
    // Runs the dialog modally, then initialises it again; while it is shown
    // it is only brought to the front.
    void COUouvre();
    // Layout for a kind: its sliders, gradients, fields and letters shown and
    // the others hidden, the window's height (213, 251, 271) with its top
    // edge kept, the bottom rows in place.
    void COUactiverZonesGris();
    void COUactiverZonesRVB();
    void COUactiverZonesCMJN();
    // Percent signs and letters of the edited kind, the angle views, and the
    // captions in their targets' colours (all the stroke's while locked).
    void COUajusteCouleurLabels();
    void COUtypeCouleurCBP(ui::Control& sender);
    void COUcontoursFondsOuTexteCBP(ui::Control& sender);
    void COUcadenasCBP(ui::Control& sender);
    void COUglissiereGrisCBP(ui::Control& sender);
    void COUglissiereRougeCBP(ui::Control& sender);
    void COUglissiereVertCBP(ui::Control& sender);
    void COUglissiereBleuCBP(ui::Control& sender);
    void COUglissiereCyanCBP(ui::Control& sender);
    void COUglissiereMagentaCBP(ui::Control& sender);
    void COUglissiereJauneCBP(ui::Control& sender);
    void COUglissiereNoirCBP(ui::Control& sender);
    void COUzoneGris(ui::Control& sender);
    void COUzoneRouge(ui::Control& sender);
    void COUzoneVert(ui::Control& sender);
    void COUzoneBleu(ui::Control& sender);
    void COUzoneCyan(ui::Control& sender);
    void COUzoneMagenta(ui::Control& sender);
    void COUzoneJaune(ui::Control& sender);
    void COUzoneNoir(ui::Control& sender);
    void COUSelectionneZoneVoisine(ui::Control& sender);
    void COUanglePointeUnCBP(ui::Control& sender);
    void COUanglePointeDeuxCBP(ui::Control& sender);
    void COUdefaut(ui::Control& sender);
    void COUok(ui::Control& sender);
    void COUannuler(ui::Control& sender);

    // The free-texts and about dialogs (TextesLibresDialogue.cpp).
    void MODinitDialogue();
    void MODok(ui::Control& sender);
    void MODannuler(ui::Control& sender);
    void MODdefaut(ui::Control& sender);
    void ABOinitDialogue();
    void ABOok(ui::Control& sender);
    void ABOadresseCBP(ui::Control& sender);

    // The preferences dialog (PreferencesDialogue.cpp).
    void PREinitDialogue();
    void PRErechercheNomsPolices();
    void PREepaisCBP(ui::Control& sender);
    // The button beside the thickness field gives that field the focus.
    void PREmotEpaisseurCBP(ui::Control& sender);
    void PREzoomCBP(ui::Control& sender);
    void PREcorpsCBP(ui::Control& sender);
    void PREattacheCBP(ui::Control& sender);
    void PREdecalageXCBP(ui::Control& sender);
    void PREdecalageYCBP(ui::Control& sender);
    void PREzoneMargeHorizCBP(ui::Control& sender);
    void PREzoneMargeVertiCBP(ui::Control& sender);
    void PREzoneMagnetismeCBP(ui::Control& sender);
    void PREzoneArrondiCBP(ui::Control& sender);
    void PREnomCalqueCBP(ui::Control& sender);
    void PREcalqueSepareCBP(ui::Control& sender);
    void PREoutilGroupeCBP(ui::Control& sender);
    void PREsonCBP(ui::Control& sender);
    void PRELibreAutoCBP(ui::Control& sender);
    void PREFlElegantCBP(ui::Control& sender);
    void PREFlVecteurCBP(ui::Control& sender);
    void PREFlPleineCBP(ui::Control& sender);
    void PREFlEditableCBP(ui::Control& sender);
    void PREovrSansCBP(ui::Control& sender);
    void PREovrRectCBP(ui::Control& sender);
    void PREovrCercleCBP(ui::Control& sender);
    void PREovrTriangleCBP(ui::Control& sender);
    void PREovrEditableCBP(ui::Control& sender);
    void PREnomsPolicesCBP(ui::Control& sender);
    void PREPoliceVariableCBP(ui::Control& sender);
    void PREClefCBP(ui::Control& sender);
    void PREdefaut(ui::Control& sender);
    void PREok(ui::Control& sender);
    void PREannuler(ui::Control& sender);
    // The dialog run modally with the thickness field's text selected.
    void PREouvre();

private:
    using Action = void (OvrettesDialogue::*)(ui::Control&);
    struct EntreeAction {
        const char* nom;
        Action action;
    };
    // Each dialog's actions, by the names the interface file gives them.
    static std::span<const EntreeAction> ActionsPanneau();
    static std::span<const EntreeAction> ActionsCouleurs();
    static std::span<const EntreeAction> ActionsTextesLibres();
    static std::span<const EntreeAction> ActionsPreferences();

    // The colour dialog's steps.
    void ActiverZones(ai::int32 type);
    void AfficheCible(int cible);
    void AfficheValeurs();
    void AfficheAngles();
    void MontreCadenas();
    void GlissiereBougee(int canal, ui::Control& glissiere);
    void ZoneValidee(int canal, ui::Control& zone);
    void FermeCouleurs();
    // Items 0 … 9 of the panel's free-text combo from the ten fields of the
    // free-texts dialog, its last item (the one that opens the dialog) kept.
    void RemplitComboTextesLibres();
    // The free text in use into the combo's text.
    void MontreTexteLibreEnUsage();
    // The preferences' next-launch note, shown exactly while the grouping
    // box differs from the grouping in use.
    void MontreProchainLancement();

    // The dialogs' own initialisations, run by the panel's creation.
    void InitialiseDialogues();
    // An outlet's control, null when the file has no control of that name.
    ui::Control* Controle(const std::string& nom) const;
    // An outlet's view (a control's too), null when the file has none.
    ui::View* VueNommee(const std::string& nom) const;

    Contexte& c_;
    std::map<std::string, ui::Outlet> outlets_;
    ui::CallbackObjects objets_; // the drawn views and the field delegate
    ai::int16 PageAide = 1;
    ai::int16 NbrPages = kNombrePagesAide;
};
