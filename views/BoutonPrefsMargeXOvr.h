#pragma once
// The preferences dialog's caption of the default horizontal margin: the
// panel's pictogram. A click focuses PREzoneMargeHoriz.

#include "views/BoutonMargeXOvr.h"

class BoutonPrefsMargeXOvr final : public BoutonPrefsOvr {
public:
    explicit BoutonPrefsMargeXOvr(Contexte& c)
        : BoutonPrefsOvr(c, &Controles::GzoneMargeHorizPRE) {}

protected:
    void Pictogramme(ui::Drawing& drawing, const EncresPicto& encres) const override {
        PictoMargeX(drawing, encres);
    }
};
