/*
 * Connects interface objects to the typed handles in Controles by outlet name, and gives the rest
 * of the code small helpers that tolerate missing handles. PublieControle passes one outlet
 * through tables of controls, views, windows and indexed rows; a matching entry stores the pointer
 * in its slot. Names that match nothing are ignored. The pointers are stored raw and nothing here
 * releases them. Because the helpers check for null, dialog code can run before the objects it
 * touches have been published.
 */
#include "Source/Controles.h"

#include <cstddef>

namespace {

// T fixes both the kind of object accepted and the type of the slot, so a view cannot be entered
// in the control table by mistake: the row would not compile.
template <class T> struct Publication {
    const char* outlet;
    // A pointer to member rather than an address, so one constant table serves any Controles
    // instance, including that of a fresh context.
    T* Controles::*handle;
};

// Names must match exactly, case included: "PANHampesVerticales" has a capital H where the two
// neighbouring leader names do not. A misspelt name raises no error; its handle simply is not
// filled, and the helpers below then do nothing with it. Row order has no effect here, unlike in
// the field tables.
constexpr Publication<ui::Control> kControles[] = {
    {"PANzoneTexteAvant", &Controles::GzoneTexteAvant},
    {"PANzoneTexteAuto", &Controles::GzoneTexteAuto},
    {"PANzoneTexteApres", &Controles::GzoneTexteApres},
    {"PANzoneAttache", &Controles::GzoneAttache},
    {"PANzoneLongueurHampe", &Controles::GzoneLongueurHampe},
    {"PANzoneAngleHampe", &Controles::GzoneAngleHampe},
    {"PANzoneZoom", &Controles::GzoneZoom},
    {"PANzoneEpaisseur", &Controles::GzoneEpaisseur},
    {"PANzoneTexteLibre", &Controles::GzoneTexteLibre},
    {"PANzoneCorps", &Controles::GzoneCorps},
    {"PANzoneDecalageX", &Controles::GzoneDecalageXSeg},
    {"PANzoneDecalageY", &Controles::GzoneDecalageYSeg},
    {"PANzoneMargeHoriz", &Controles::GzoneMargeHoriz},
    {"PANzoneMargeVerti", &Controles::GzoneMargeVerti},
    {"PANnumeroPage", &Controles::GnumeroPage},
    {"PANsignePlus", &Controles::GsignePlus},
    {"PANsignePlusSombre", &Controles::GsignePlusSombre},
    {"PANOvrSans", &Controles::GOvrSans},
    {"PANOvrRect", &Controles::GOvrRect},
    {"PANOvrRectPlus", &Controles::GOvrRectPlus},
    {"PANOvrRectMoins", &Controles::GOvrRectMoins},
    {"PANOvrCercle", &Controles::GOvrCercle},
    {"PANOvrTriangle", &Controles::GOvrTriangle},
    {"PANOvrTrapeze", &Controles::GOvrTrapeze},
    {"PANOvrEditable", &Controles::GOvrEditable},
    {"FlElegant", &Controles::GFlElegant},
    {"FlVecteur", &Controles::GFlVecteur},
    {"FlPleine", &Controles::GFlPleine},
    {"FlCreuse", &Controles::GFlCreuse},
    {"FlEditable", &Controles::GFlEditable},
    {"PtRondPlein", &Controles::GPtRondPlein},
    {"PtRondVide", &Controles::GPtRondVide},
    {"PtTrait", &Controles::GPtTrait},
    {"PtCroix", &Controles::GPtCroix},
    {"PANhampesClassiques", &Controles::GhampesClassiques},
    {"PANhampesHorizontales", &Controles::GhampesHorizontales},
    {"PANHampesVerticales", &Controles::GhampesVerticales},
    {"PANstepperPlusZoom", &Controles::GstepperPlusZoom},
    {"PANstepperMoinsZoom", &Controles::GstepperMoinsZoom},
    {"PANzoneIncrement", &Controles::GzoneIncrement},
    {"PANlistePolices", &Controles::GlistePolices},
    {"PANlisteTypeTexte", &Controles::GlisteTypeTexte},
    {"PANaide", &Controles::Gaide},
    {"PANaidePageAvant", &Controles::GaidePageAvant},
    {"PANaidePageApres", &Controles::GaidePageApres},
    {"PANbrenxBT", &Controles::GbrenxBT},
    {"PANurlBT", &Controles::GurlBT},
    {"BidonAcquisitionOvr", &Controles::GbidonAcquisitionOvr},
    {"BidonActiveOutilOvr", &Controles::GbidonActiveOutilOvr},
    {"EDInumeroDuPoint", &Controles::GediNumeroDuPoint},
    {"EDIpositionX", &Controles::GediPositionX},
    {"EDIpositionY", &Controles::GediPositionY},
    {"EDIselectPointControle", &Controles::GediSelectPointControle},
    {"EDIselectTangenteIn", &Controles::GediSelectTangenteIn},
    {"EDIselectTangenteOut", &Controles::GediSelectTangenteOut},
    {"EDIselectDebutTrait", &Controles::GediSelectDebutTrait},
    {"EDIarrondiOuNon", &Controles::GediArrondiOuNon},
    {"EDInombreDePoints", &Controles::GediNombreDePoints},
    {"EDIsymetrieOuNon", &Controles::GediSymetrieOuNon},
    {"EDIlisteGrille", &Controles::GediListeGrille},
    {"EDIoutilFleche", &Controles::GediOutilFleche},
    {"EDIoutilPlume", &Controles::GediOutilPlume},
    {"EDIflecheOuverte", &Controles::GediFlecheOuverte},
    {"EDIflechePleine", &Controles::GediFlechePleine},
    {"FORnumeroDuPoint", &Controles::GforNumeroDuPoint},
    {"FORpositionX", &Controles::GforPositionX},
    {"FORpositionY", &Controles::GforPositionY},
    {"FORselectPointControle", &Controles::GforSelectPointControle},
    {"FORselectTangenteIn", &Controles::GforSelectTangenteIn},
    {"FORselectTangenteOut", &Controles::GforSelectTangenteOut},
    {"FORarrondiOuNon", &Controles::GforArrondiOuNon},
    {"FORnombreDePoints", &Controles::GforNombreDePoints},
    {"FORsymetrieOuNon", &Controles::GforSymetrieOuNon},
    {"FORlisteGrille", &Controles::GforListeGrille},
    {"FORoutilFleche", &Controles::GforOutilFleche},
    {"FORoutilPlume", &Controles::GforOutilPlume},
    {"FORcoinHG", &Controles::GforCoinHG},
    {"FORcoinHD", &Controles::GforCoinHD},
    {"FORcoinBG", &Controles::GforCoinBG},
    {"FORcoinBD", &Controles::GforCoinBD},
    {"COUokBT", &Controles::GcouOKbouton},
    {"PREokBT", &Controles::GpreOKbouton},
    {"PREzoneZoom", &Controles::GzoneZoomPRE},
    {"PREzoneCorps", &Controles::GzoneCorpsPRE},
    {"PREzoneAttache", &Controles::GzoneAttachePRE},
    {"PREzoneDecalageX", &Controles::GzoneDecalageXPRE},
    {"PREzoneDecalageY", &Controles::GzoneDecalageYPRE},
    {"PREzoneMargeHoriz", &Controles::GzoneMargeHorizPRE},
    {"PREzoneMargeVerti", &Controles::GzoneMargeVertiPRE},
    {"PREzoneMagnetisme", &Controles::GzoneMagnetismePRE},
    {"PREzoneArrondi", &Controles::GzoneArrondiPRE},
    {"PREnomCalque", &Controles::GnomCalquePRE},
    {"PREFlElegant", &Controles::GFlElegantPRE},
    {"PREFlVecteur", &Controles::GFlVecteurPRE},
    {"PREFlPleine", &Controles::GFlPleinePRE},
    {"PREFlEditable", &Controles::GFlEditablePRE},
    {"PREPtRondPlein", &Controles::GPtRondPleinPRE},
    {"PREPtRondVide", &Controles::GPtRondVidePRE},
    {"PREPtTrait", &Controles::GPtTraitPRE},
    {"PREPtCroix", &Controles::GPtCroixPRE},
    {"PREovrSans", &Controles::GovrSansPRE},
    {"PREovrRect", &Controles::GovrRectPRE},
    {"PREovrRectPlus", &Controles::GovrRectPlusPRE},
    {"PREovrRectMoins", &Controles::GovrRectMoinsPRE},
    {"PREovrCercle", &Controles::GovrCerclePRE},
    {"PREovrTrapeze", &Controles::GovrTrapezePRE},
    {"PREovrEditable", &Controles::GovrEditablePRE},
    {"EDIokBT", &Controles::GediOKbouton},
    {"FORokBT", &Controles::GforOKbouton},
    {"ABOokBT", &Controles::GaboOKbouton},
    {"MODokBT", &Controles::GmodOKbouton},
    {"COUtypeCouleur", &Controles::GtypeCouleur},
    {"COUcontoursFondsOuTexte", &Controles::GcontoursFondsOuTexte},
    {"COUcadenas", &Controles::Gcadenas},
    {"COUanglePointeUn", &Controles::GanglePointeUn},
    {"COUanglePointeDeux", &Controles::GanglePointeDeux},
    {"COUannulerBT", &Controles::GcouAnnulerBT},
    {"COUdefautBT", &Controles::GcouDefautBT},
    {"PREzoneEpaisseur", &Controles::GzoneEpaisseurPRE},
    {"COUzoneGris", &Controles::GzoneGris},
    {"COUzoneRouge", &Controles::GzoneRouge},
    {"COUzoneVert", &Controles::GzoneVert},
    {"COUzoneBleu", &Controles::GzoneBleu},
    {"COUzoneCyan", &Controles::GzoneCyan},
    {"COUzoneMagenta", &Controles::GzoneMagenta},
    {"COUzoneJaune", &Controles::GzoneJaune},
    {"COUzoneNoir", &Controles::GzoneNoir},
};

// These slots are filled from the outlet's view member. The panel's own root, PANdialogue, belongs
// here because its handle is a view, while the other dialogs' roots are windows and sit in
// kFenetres.
constexpr Publication<ui::View> kVues[] = {
    {"PANdialogue", &Controles::GdialoguePAN},
    {"PANdessinCouleur", &Controles::GdessinCouleur},
    {"PANdessinT", &Controles::GdessinT},
    {"PANAttacheNSView", &Controles::GAttacheNSView},
    {"PANlongueurHampeNSView", &Controles::GlongueurHampeNSView},
    {"PANmotZoomNSView", &Controles::GmotZoomNSView},
    {"PANmotMargeX", &Controles::GmotMargeX},
    {"PANmotMargeY", &Controles::GmotMargeY},
    {"PANmotAngleHampe", &Controles::GmotAngleHampe},
    {"PANclicMotDecalG", &Controles::GclicMotDecalG},
    {"PANclicMotDecalD", &Controles::GclicMotDecalD},
    {"BoutonReveilOvrNSView", &Controles::GboutonReveilOvrNSView},
    {"PREdessinCouleur", &Controles::GdessinCouleurPRE},
    {"PREdessinT", &Controles::GdessinTPRE},
    {"PREmotZoomNSView", &Controles::GmotZoomNSViewPRE},
    {"PREarrondiNSView", &Controles::GarrondiNSViewPRE},
    {"EDIdessinEnGrand", &Controles::GediDessinEnGrand},
    {"EDIdessinEchelleUn", &Controles::GediDessinEchelleUn},
    {"FORdessinEnGrand", &Controles::GforDessinEnGrand},
    {"FORdessinEchelleUn", &Controles::GforDessinEchelleUn},
    {"COUCaseCouleurOvr", &Controles::GCaseCouleurOvr},
    {"COUAvecSansFond", &Controles::GAvecSansFond},
    {"COUdessinAnglePointeUn", &Controles::GdessinAnglePointeUn},
    {"COUdessinAnglePointeDeux", &Controles::GdessinAnglePointeDeux},
};

// Handles kept in a row, one per channel, letter or caption.
template <class T, std::size_t N> struct PublicationRang {
    // The parentheses matter: this is a pointer to a member that is an array of N handles, not an
    // array of N member pointers.
    T* (Controles::*rang)[N];
    // Position i here fills element i of the array. Every position needs a string, because an
    // omitted trailing entry would be a null pointer, which a std::string cannot be compared with.
    const char* outlets[N];
};

// The order is the channel order, since ApresCanal indexes GglissiereOvr by channel number.
// "COUglissiereVertOvr" is at position 2, so it fills GglissiereOvr[2]; swapping two names would
// make a typed value move another channel's slider.
constexpr PublicationRang<ui::Control, 8> kGlissieres = {
    &Controles::GglissiereOvr,
    {"COUglissiereGrisOvr", "COUglissiereRougeOvr", "COUglissiereVertOvr", "COUglissiereBleuOvr",
     "COUglissiereCyanOvr", "COUglissiereMagentaOvr", "COUglissiereJauneOvr",
     "COUglissiereNoirOvr"}};
// Uses the same positions as the sliders, so the view at index 1 goes with the red slider at index
// 1. The elements are views, so this row is published from outlet.view.
constexpr PublicationRang<ui::View, 8> kInterieurs = {
    &Controles::GinterieurGlissiere,
    {"", "COUinterieurGlissiereRouge", "COUinterieurGlissiereVert", "COUinterieurGlissiereBleu",
     "COUinterieurGlissiereCyan", "COUinterieurGlissiereMagenta", "COUinterieurGlissiereJaune",
     "COUinterieurGlissiereNoir"}};
constexpr PublicationRang<ui::Control, 8> kLettres = {&Controles::GlabelCanal,
                                                      {"COUlabelG", "COUlabelR", "COUlabelV",
                                                       "COUlabelB", "COUlabelC", "COUlabelM",
                                                       "COUlabelJ", "COUlabelN"}};
// Four entries rather than eight: the index counts the captions from Un to Quatre and is not a
// channel number.
constexpr PublicationRang<ui::Control, 4> kPourCent = {
    &Controles::GlabelPourCent,
    {"COUlabelPourCentUn", "COUlabelPourCentDeux", "COUlabelPourCentTrois",
     "COUlabelPourCentQuatre"}};
constexpr PublicationRang<ui::Control, 3> kLegendes = {
    &Controles::GlabelCible, {"COUtraitsLabel", "COUfondsLabel", "COUtexteLabel"}};

constexpr Publication<ui::Window> kFenetres[] = {
    {"PREdialogue", &Controles::GdialoguePRE}, {"COUdialogue", &Controles::GdialogueCOU},
    {"EDIdialogue", &Controles::GdialogueEDI}, {"FORdialogue", &Controles::GdialogueFOR},
    {"ABOdialogue", &Controles::GdialogueABO}, {"MODdialogue", &Controles::GdialogueMOD},
};

// Passing the table by reference lets the compiler deduce N, so adding a row needs no count to be
// updated. T is deduced from both the table and the object, and the two must agree.
template <class T, std::size_t N>
void Publie(Controles& k, const Publication<T> (&table)[N], const std::string& nom, T* objet) {
    // PublieControle offers every outlet to every table, so a null object is normal: the outlet
    // holds another kind. Returning here leaves the slot as it was, which also means a handle
    // cannot be cleared by publishing null.
    if (!objet)
        return;
    // The loop does not stop at a match, so a name listed twice would fill both slots. Publishing
    // the same name again replaces the earlier pointer.
    for (const Publication<T>& p : table)
        if (nom == p.outlet)
            k.*p.handle = objet;
}

// Overload for indexed rows, chosen by the table's type, so callers use one name for both layouts.
template <class T, std::size_t N>
void Publie(Controles& k, const PublicationRang<T, N>& rang, const std::string& nom, T* objet) {
    // An empty name is refused before any comparison, so an outlet without a name cannot land in a
    // row.
    if (!objet || nom.empty())
        return;
    // For "COUlabelPourCentTrois" the match comes at i = 2, and the object is stored in
    // GlabelPourCent[2].
    for (std::size_t i = 0; i < N; ++i)
        if (nom == rang.outlets[i])
            (k.*rang.rang)[i] = objet;
}

} // namespace

// Expects one call per outlet, in any order. The name and the kind of object must both fit: a
// known control name whose outlet.control is null stores nothing.
void PublieControle(Controles& k, const std::string& nom, const ui::Outlet& outlet) {
    Publie(k, kControles, nom, outlet.control);
    Publie(k, kVues, nom, outlet.view);
    Publie(k, kFenetres, nom, outlet.window);
    // Both rows are of type PublicationRang<ui::Control, 8>, which is what lets one list hold
    // their addresses. The rows of four and three controls have other types and need calls of
    // their own.
    for (const auto* rang : {&kGlissieres, &kLettres})
        Publie(k, *rang, nom, outlet.control);
    Publie(k, kInterieurs, nom, outlet.view);
    Publie(k, kPourCent, nom, outlet.control);
    Publie(k, kLegendes, nom, outlet.control);
}

// A null handle is skipped silently, so a caller that needs the change to happen must make sure
// the control has been published.
void Actif(ui::Control* controle, bool actif) {
    if (controle)
        controle->setEnabled(actif);
}

// The flag is inverted on the way: visible = true becomes setHidden(false).
void Montre(ui::View* vue, bool visible) {
    if (vue)
        vue->setHidden(!visible);
}

void Texte(ui::Control* champ, const std::string& texte) {
    if (champ)
        champ->setStringValue(texte);
}

// A null text leaves the present tooltip in place; an empty string is still passed on.
void Bulle(ui::View* vue, const char* texte) {
    if (vue && texte)
        vue->setToolTip(texte);
}

// RedessineVue in the colour table passes handles straight from Controles, so the null check here
// is the one it relies on.
void Redessine(ui::View* vue) {
    if (vue)
        vue->setNeedsDisplay();
}

// A missing control and an empty field both give an empty string, so callers cannot tell them
// apart from the result.
std::string TexteDe(const ui::Control* champ) {
    return champ ? champ->stringValue() : std::string();
}

// Joins prefix, automatic part and suffix with no separator, so any space has to be in the fields:
// "A", "12" and "b" give "A12b". An unpublished field adds nothing, and the other parts still come
// through in order.
std::string TexteAutomatique(const Controles& k) {
    return TexteDe(k.GzoneTexteAvant) + TexteDe(k.GzoneTexteAuto) + TexteDe(k.GzoneTexteApres);
}
