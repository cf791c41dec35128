#pragma once
// The panel's controls that code outside the dialog controller reaches,
// published when the panel is created ("G" + the outlet's name without its
// dialog prefix). Null until then: every user checks.

#include "host/ui/Interface.h"

#include <string>

struct Controles {
    ui::Control* GzoneTexteAvant = nullptr;
    ui::Control* GzoneTexteAuto = nullptr;
    ui::Control* GzoneTexteApres = nullptr;
    ui::Control* GzoneAttache = nullptr;
    ui::Control* GzoneLongueurHampe = nullptr;
    ui::Control* GzoneAngleHampe = nullptr;

    // Fields that follow the interface theme.
    ui::Control* GzoneZoom = nullptr;
    ui::Control* GzoneEpaisseur = nullptr;
    ui::Control* GzoneTexteLibre = nullptr;
    ui::Control* GzoneCorps = nullptr;
    ui::Control* GzoneDecalageXSeg = nullptr;
    ui::Control* GzoneDecalageYSeg = nullptr;
    ui::Control* GzoneMargeHoriz = nullptr;
    ui::Control* GzoneMargeVerti = nullptr;
    ui::Control* GnumeroPage = nullptr;
    ui::Control* GsignePlus = nullptr;
    ui::Control* GsignePlusSombre = nullptr;

    // Frame-kind buttons.
    ui::Control* GOvrSans = nullptr;
    ui::Control* GOvrRect = nullptr;
    ui::Control* GOvrRectPlus = nullptr;
    ui::Control* GOvrRectMoins = nullptr;
    ui::Control* GOvrCercle = nullptr;
    ui::Control* GOvrTriangle = nullptr;
    ui::Control* GOvrTrapeze = nullptr;
    ui::Control* GOvrEditable = nullptr;

    // End-kind buttons: arrowheads, then points.
    ui::Control* GFlElegant = nullptr;
    ui::Control* GFlVecteur = nullptr;
    ui::Control* GFlPleine = nullptr;
    ui::Control* GFlCreuse = nullptr;
    ui::Control* GFlEditable = nullptr;
    ui::Control* GPtRondPlein = nullptr;
    ui::Control* GPtRondVide = nullptr;
    ui::Control* GPtTrait = nullptr;
    ui::Control* GPtCroix = nullptr;

    // Leader-kind buttons.
    ui::Control* GhampesClassiques = nullptr;
    ui::Control* GhampesHorizontales = nullptr;
    ui::Control* GhampesVerticales = nullptr;

    // The panel's other controls.
    ui::Control* GstepperPlusZoom = nullptr;
    ui::Control* GstepperMoinsZoom = nullptr;
    ui::Control* GzoneIncrement = nullptr;
    ui::Control* GlistePolices = nullptr;
    ui::Control* GlisteTypeTexte = nullptr;
    ui::Control* Gaide = nullptr;
    ui::Control* GaidePageAvant = nullptr;
    ui::Control* GaidePageApres = nullptr;
    ui::Control* GbrenxBT = nullptr;
    ui::Control* GurlBT = nullptr;
    ui::Control* GbidonAcquisitionOvr = nullptr;
    ui::Control* GbidonActiveOutilOvr = nullptr;

    // The panel's drawn views.
    ui::View* GdialoguePAN = nullptr; // the panel's own view
    ui::View* GdessinCouleur = nullptr;
    ui::View* GdessinT = nullptr;
    ui::View* GAttacheNSView = nullptr;
    ui::View* GlongueurHampeNSView = nullptr;
    ui::View* GmotZoomNSView = nullptr;
    ui::View* GmotMargeX = nullptr;
    ui::View* GmotMargeY = nullptr;
    ui::View* GmotAngleHampe = nullptr;
    ui::View* GclicMotDecalG = nullptr;
    ui::View* GclicMotDecalD = nullptr;
    ui::View* GboutonReveilOvrNSView = nullptr;

    // The arrowhead editor's controls.
    ui::Control* GediNumeroDuPoint = nullptr;
    ui::Control* GediPositionX = nullptr;
    ui::Control* GediPositionY = nullptr;
    ui::Control* GediSelectPointControle = nullptr;
    ui::Control* GediSelectTangenteIn = nullptr;
    ui::Control* GediSelectTangenteOut = nullptr;
    ui::Control* GediSelectDebutTrait = nullptr;
    ui::Control* GediArrondiOuNon = nullptr;
    ui::Control* GediNombreDePoints = nullptr;
    ui::Control* GediSymetrieOuNon = nullptr;
    ui::Control* GediListeGrille = nullptr;
    ui::Control* GediOutilFleche = nullptr;
    ui::Control* GediOutilPlume = nullptr;
    ui::Control* GediFlecheOuverte = nullptr;
    ui::Control* GediFlechePleine = nullptr;
    ui::View* GediDessinEnGrand = nullptr;
    ui::View* GediDessinEchelleUn = nullptr;

    // The frame corner editor's controls.
    ui::Control* GforNumeroDuPoint = nullptr;
    ui::Control* GforPositionX = nullptr;
    ui::Control* GforPositionY = nullptr;
    ui::Control* GforSelectPointControle = nullptr;
    ui::Control* GforSelectTangenteIn = nullptr;
    ui::Control* GforSelectTangenteOut = nullptr;
    ui::Control* GforArrondiOuNon = nullptr;
    ui::Control* GforNombreDePoints = nullptr;
    ui::Control* GforSymetrieOuNon = nullptr;
    ui::Control* GforListeGrille = nullptr;
    ui::Control* GforOutilFleche = nullptr;
    ui::Control* GforOutilPlume = nullptr;
    ui::Control* GforCoinHG = nullptr;
    ui::Control* GforCoinHD = nullptr;
    ui::Control* GforCoinBG = nullptr;
    ui::Control* GforCoinBD = nullptr;
    ui::View* GforDessinEnGrand = nullptr;
    ui::View* GforDessinEchelleUn = nullptr;
    // The colour dialog. Its fields; then by channel, in the order of Canal
    // (grey, red, green, blue, cyan, magenta, yellow, black): sliders, the
    // gradients behind them (none for grey) and letters.
    ui::Control* GzoneGris = nullptr;
    ui::Control* GzoneRouge = nullptr;
    ui::Control* GzoneVert = nullptr;
    ui::Control* GzoneBleu = nullptr;
    ui::Control* GzoneCyan = nullptr;
    ui::Control* GzoneMagenta = nullptr;
    ui::Control* GzoneJaune = nullptr;
    ui::Control* GzoneNoir = nullptr;
    ui::Control* GglissiereOvr[8] = {};
    ui::View* GinterieurGlissiere[8] = {};
    ui::Control* GlabelCanal[8] = {};
    ui::Control* GlabelPourCent[4] = {}; // behind the first to fourth field
    ui::Control* GlabelCible[3] = {};    // captions of the stroke, fill and text
    ui::Control* GtypeCouleur = nullptr;
    ui::Control* GcontoursFondsOuTexte = nullptr;
    ui::Control* Gcadenas = nullptr;
    ui::Control* GanglePointeUn = nullptr;
    ui::Control* GanglePointeDeux = nullptr;
    ui::Control* GcouAnnulerBT = nullptr;
    ui::Control* GcouDefautBT = nullptr;
    ui::View* GCaseCouleurOvr = nullptr;
    ui::View* GAvecSansFond = nullptr;
    ui::View* GdessinAnglePointeUn = nullptr;
    ui::View* GdessinAnglePointeDeux = nullptr;

    // The preferences dialog's controls ("G", the outlet's name without
    // "PRE", then "PRE": the panel has controls of the same names).
    ui::Control* GzoneEpaisseurPRE = nullptr;
    ui::Control* GzoneZoomPRE = nullptr;
    ui::Control* GzoneCorpsPRE = nullptr;
    ui::Control* GzoneAttachePRE = nullptr;
    ui::Control* GzoneDecalageXPRE = nullptr;
    ui::Control* GzoneDecalageYPRE = nullptr;
    ui::Control* GzoneMargeHorizPRE = nullptr;
    ui::Control* GzoneMargeVertiPRE = nullptr;
    ui::Control* GzoneMagnetismePRE = nullptr;
    ui::Control* GzoneArrondiPRE = nullptr;
    ui::Control* GnomCalquePRE = nullptr;
    ui::Control* GFlElegantPRE = nullptr;
    ui::Control* GFlVecteurPRE = nullptr;
    ui::Control* GFlPleinePRE = nullptr;
    ui::Control* GFlEditablePRE = nullptr;
    ui::Control* GPtRondPleinPRE = nullptr;
    ui::Control* GPtRondVidePRE = nullptr;
    ui::Control* GPtTraitPRE = nullptr;
    ui::Control* GPtCroixPRE = nullptr;
    ui::Control* GovrSansPRE = nullptr;
    ui::Control* GovrRectPRE = nullptr;
    ui::Control* GovrRectPlusPRE = nullptr;
    ui::Control* GovrRectMoinsPRE = nullptr;
    ui::Control* GovrCerclePRE = nullptr;
    ui::Control* GovrTrapezePRE = nullptr;
    ui::Control* GovrEditablePRE = nullptr;
    ui::View* GdessinCouleurPRE = nullptr;
    ui::View* GdessinTPRE = nullptr;
    ui::View* GmotZoomNSViewPRE = nullptr;
    ui::View* GarrondiNSViewPRE = nullptr;

    // The dialogs and their OK buttons.
    ui::Window* GdialoguePRE = nullptr;
    ui::Window* GdialogueCOU = nullptr;
    ui::Window* GdialogueEDI = nullptr;
    ui::Window* GdialogueFOR = nullptr;
    ui::Window* GdialogueABO = nullptr;
    ui::Window* GdialogueMOD = nullptr;
    ui::Control* GcouOKbouton = nullptr;
    ui::Control* GpreOKbouton = nullptr;
    ui::Control* GediOKbouton = nullptr;
    ui::Control* GforOKbouton = nullptr;
    ui::Control* GaboOKbouton = nullptr;
    ui::Control* GmodOKbouton = nullptr;
};

// The colour dialog's channel fields, by Canal.
inline constexpr ui::Control* Controles::*kZonesCanaux[8] = {
    &Controles::GzoneGris, &Controles::GzoneRouge,   &Controles::GzoneVert,  &Controles::GzoneBleu,
    &Controles::GzoneCyan, &Controles::GzoneMagenta, &Controles::GzoneJaune, &Controles::GzoneNoir};

// Puts the object of the outlet `nom` into its "G" handle, when the outlet
// has one; outlets without a handle, and outlets of another sort than the
// handle's (a view where a control is expected), are left out.
void PublieControle(Controles& k, const std::string& nom, const ui::Outlet& outlet);

// A handle is null until the panel exists: these do nothing then.
void Actif(ui::Control* controle, bool actif);
void Montre(ui::View* vue, bool visible);
void Texte(ui::Control* champ, const std::string& texte);
void Bulle(ui::View* vue, const char* texte);
void Redessine(ui::View* vue);
// The control's text; "" without the control.
std::string TexteDe(const ui::Control* champ);
// The automatic text as the fields show it: before, number or letters, after.
std::string TexteAutomatique(const Controles& k);
