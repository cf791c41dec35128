#pragma once
// The caption of the horizontal text offset field: a letter T above a
// horizontal double-headed arrow. Command-click restores the offset's default.

#include "views/BoutonMotOvr.h"

// The pictogram, which the preferences dialog's caption shares.
void PictoDecalageX(ui::Drawing& drawing, const EncresPicto& encres);

class BoutonDecalageXOvr final : public BoutonPointsOvr {
public:
    explicit BoutonDecalageXOvr(Contexte& c) : BoutonPointsOvr(c, &Controles::GzoneDecalageXSeg) {}

protected:
    void Pictogramme(ui::Drawing& drawing, const EncresPicto& encres) const override {
        PictoDecalageX(drawing, encres);
    }
};
