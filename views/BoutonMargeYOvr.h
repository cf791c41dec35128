#pragma once
// The caption of the vertical margin field: the margin frame and T with a
// short vertical tick above and below. Command-click restores MargeVerti
// from MargeVertiDefaut.

#include "views/BoutonMotOvr.h"

// The pictogram, which the preferences dialog's caption shares.
void PictoMargeY(ui::Drawing& drawing, const EncresPicto& encres);

class BoutonMargeYOvr final : public BoutonPointsOvr {
public:
    explicit BoutonMargeYOvr(Contexte& c) : BoutonPointsOvr(c, &Controles::GzoneMargeVerti) {}

protected:
    void Pictogramme(ui::Drawing& drawing, const EncresPicto& encres) const override {
        PictoMargeY(drawing, encres);
    }
};
