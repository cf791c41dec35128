#pragma once
// The caption of the horizontal margin field: a square frame around a T,
// with a short horizontal tick on each side between them. Command-click
// restores MargeHoriz from MargeHorizDefaut.

#include "views/BoutonMotOvr.h"

// The pictogram, which the preferences dialog's caption shares.
void PictoMargeX(ui::Drawing& drawing, const EncresPicto& encres);
// The frame both margin pictograms draw around their T.
void CadreMargePicto(ui::Drawing& drawing, const ui::Color& encre);

class BoutonMargeXOvr final : public BoutonPointsOvr {
public:
    explicit BoutonMargeXOvr(Contexte& c) : BoutonPointsOvr(c, &Controles::GzoneMargeHoriz) {}

protected:
    void Pictogramme(ui::Drawing& drawing, const EncresPicto& encres) const override {
        PictoMargeX(drawing, encres);
    }
};
