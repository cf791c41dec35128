#pragma once
// The panel's and dialogs' drawn views, slider cells and field delegates, made by the class names
// the interface file gives them. The dialog controller hands these factories the names it is asked
// for.
//
// Drawn views (the "class" of a view):
//   BoutonDecalageXOvr       PANclicMotDecalG        caption of PANzoneDecalageX
//   BoutonDecalageYOvr       PANclicMotDecalD        caption of PANzoneDecalageY
//   BoutonMargeXOvr          PANmotMargeX            caption of PANzoneMargeHoriz
//   BoutonMargeYOvr          PANmotMargeY            caption of PANzoneMargeVerti
//   BoutonLongueurAttache    PANAttacheNSView        caption of PANzoneAttache
//   BoutonLongueurHampe      PANlongueurHampeNSView  caption of PANzoneLongueurHampe
//   BoutonAngleOvr           PANmotAngleHampe        caption of PANzoneAngleHampe
//   BoutonFlechePointOvr     PANmotZoomNSView        caption of PANzoneZoom
//   DessinTOvr               PANdessinT              caption of PANzoneCorps
//   ClicZoneDecalageGauche   (no outlet)             invisible, over PANzoneDecalageX's caption
//   ClicZoneDecalageDroite   (no outlet)             invisible, over PANzoneDecalageY's caption
//   BoutonReveilOvr          BoutonReveilOvrNSView   the wake-up veil over the panel
//   CaseCouleurPanneau       PANdessinCouleur        the panel's colour box
//   CaseCouleurPrefs         PREdessinCouleur        the preferences dialog's colour box
//   DessinPrefsTOvr          PREdessinT              its text-size preview
//   BoutonPrefsFlechePointOvr  PREmotZoomNSView      caption of PREzoneZoom
//   BoutonPrefsDecalageX     PREmotDecalageX         caption of PREzoneDecalageX
//   BoutonPrefsDecalageY     PREmotDecalageY         caption of PREzoneDecalageY
//   BoutonPrefsLongueurAttache  PREattacheNSView     caption of PREzoneAttache
//   BoutonPrefsMargeXOvr     PREmargeHorizNSView     caption of PREzoneMargeHoriz
//   BoutonPrefsMargeYOvr     PREmargeVertiNSView     caption of PREzoneMargeVerti
//   BoutonPrefsRayon         PREarrondiNSView        caption of PREzoneArrondi
//   PrefsCadreOvr            PREcadre                the engraved border of its upper part
//   CaseCouleurOvr           COUCaseCouleurOvr       the colour dialog's colour box
//   AvecSansFond             COUAvecSansFond         its fill switch
//   PointeAngleUnOvr         COUdessinAnglePointeUn  its first arrowhead angle
//   PointeAngleDeuxOvr       COUdessinAnglePointeDeux  its second, solid or hollow
//   GlissiereInterieurRouge … GlissiereInterieurNoir   COUinterieurGlissiereRouge …:
//                            the gradients behind the channel sliders
// Slider cells (the "cell" of a slider):
//   GlissiereGris … GlissiereNoir   COUglissiereGrisOvr … COUglissiereNoirOvr
// Text-command delegate (the "delegate" of a field):
//   DelegateTouchesOvr       PANzoneZoom, PANzoneEpaisseur, PANzoneCorps,
//                            PANzoneLongueurHampe, PANzoneAngleHampe, PANzoneAttache,
//                            PANzoneMargeHoriz, PANzoneMargeVerti, PANzoneDecalageX,
//                            PANzoneDecalageY, PANzoneTexteAuto, PANzoneIncrement,
//                            PANzoneTexteLibre
//   DelegateCouleursOvr      COUanglePointeUn, COUanglePointeDeux, COUzoneGris …
//                            COUzoneNoir
//
// The views and the delegate reach the fields through the published handles
// of Contexte::c (GzoneZoom …, GzoneIncrement, GbidonActiveOutilOvr), so
// the controller publishes them before the first event.

#include "Source/Contexte.h"
#include "host/ui/Control.h"
#include "host/ui/View.h"
#include "host/ui/Window.h"

#include <memory>
#include <string>

// The view of this class working on `c`; null for a class not listed above.
std::unique_ptr<ui::DrawnView> CreeVue(const std::string& classe, Contexte& c);

// The slider cell of this class working on `c`; null for a class not listed above.
std::unique_ptr<ui::SliderCell> CreeCellule(const std::string& classe, Contexte& c);

// The delegate of this class working on `c`; null for a class not listed above.
std::unique_ptr<ui::TextCommandDelegate> CreeDelegue(const std::string& classe, Contexte& c);

// The window delegate of a dialog (DelegatePositionOvrCouleurs, …Prefs,
// …Edi, …For, …About, …Mod: one class over the dialog's frame record and
// OK button); null for another class.
std::unique_ptr<ui::WindowDelegate> CreeDelegueFenetre(const std::string& classe, Contexte& c);
