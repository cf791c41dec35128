#pragma once
// The panel's controls that code outside the dialog controller reaches,
// published when the panel is created ("G" + the outlet's name without its
// dialog prefix). Null until then: every user checks.

#include "host/ui/Control.h"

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
};
