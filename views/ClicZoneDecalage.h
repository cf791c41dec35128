#pragma once
// The invisible zones laid over the captions of the two text offset fields:
// a Command-click sets the offset to its default copy and puts the plain
// number into the field (no unit, no trimming); any other click does
// nothing. They draw nothing and change no cursor.

#include "Source/Contexte.h"
#include "host/ui/View.h"

class ClicZoneDecalage : public ui::DrawnView {
public:
    ClicZoneDecalage(Contexte& c, ui::Control* Controles::*champ, double Parametres::*valeur,
                     double Parametres::*defaut)
        : c_(c), champ_(champ), valeur_(valeur), defaut_(defaut) {}

    void draw(const ui::Rect&, ui::Drawing&) override {}
    void mouseDown(const ui::MouseEvent& event) override;
    bool acceptsFirstResponder() const override { return true; }

private:
    Contexte& c_;
    ui::Control* Controles::*champ_;
    double Parametres::*valeur_;
    double Parametres::*defaut_;
};

// Over the horizontal offset's caption.
class ClicZoneDecalageGauche final : public ClicZoneDecalage {
public:
    explicit ClicZoneDecalageGauche(Contexte& c)
        : ClicZoneDecalage(c, &Controles::GzoneDecalageXSeg, &Parametres::DecalageHorizTexteOvrette,
                           &Parametres::DecalageHorizTexteOvretteDefaut) {}
};

// Over the vertical offset's caption.
class ClicZoneDecalageDroite final : public ClicZoneDecalage {
public:
    explicit ClicZoneDecalageDroite(Contexte& c)
        : ClicZoneDecalage(c, &Controles::GzoneDecalageYSeg, &Parametres::DecalageVertiTexteOvrette,
                           &Parametres::DecalageVertiTexteOvretteDefaut) {}
};
