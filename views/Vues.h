#pragma once
// The panel's drawn views and field delegate, made by the class names the
// interface file gives them. The dialog controller hands these factories
// the names it is asked for.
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
// Text-command delegate (the "delegate" of a field):
//   DelegateTouchesOvr       PANzoneZoom, PANzoneEpaisseur, PANzoneCorps,
//                            PANzoneLongueurHampe, PANzoneAngleHampe, PANzoneAttache,
//                            PANzoneMargeHoriz, PANzoneMargeVerti, PANzoneDecalageX,
//                            PANzoneDecalageY, PANzoneTexteAuto, PANzoneIncrement,
//                            PANzoneTexteLibre
//
// The views and the delegate reach the fields through the published handles
// of Contexte::c (GzoneZoom …, GzoneIncrement, GbidonActiveOutilOvr), so
// the controller publishes them before the first event.

#include "Source/Contexte.h"
#include "host/ui/Control.h"
#include "host/ui/View.h"

#include <memory>
#include <string>

// The view of this class working on `c`; null for a class not listed above.
std::unique_ptr<ui::DrawnView> CreeVue(const std::string& classe, Contexte& c);

// The delegate of this class working on `c`; null for a class not listed above.
std::unique_ptr<ui::TextCommandDelegate> CreeDelegue(const std::string& classe, Contexte& c);
