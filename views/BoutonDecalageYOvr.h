#pragma once
// The caption of the vertical text offset field: a letter T beside a
// vertical double-headed arrow. Command-click restores the offset's default.

#include "views/BoutonMotOvr.h"

// The pictogram, which the preferences dialog's caption shares.
void PictoDecalageY(ui::Drawing& drawing, const EncresPicto& encres);

class BoutonDecalageYOvr final : public BoutonPointsOvr {
public:
    explicit BoutonDecalageYOvr(Contexte& c) : BoutonPointsOvr(c, &Controles::GzoneDecalageYSeg) {}

protected:
    void Pictogramme(ui::Drawing& drawing, const EncresPicto& encres) const override {
        PictoDecalageY(drawing, encres);
    }
};
