#pragma once
// The preferences dialog's caption of the default vertical margin: the
// panel's pictogram. A click focuses PREzoneMargeVerti.

#include "views/BoutonMargeYOvr.h"

class BoutonPrefsMargeYOvr final : public BoutonPrefsOvr {
public:
    explicit BoutonPrefsMargeYOvr(Contexte& c)
        : BoutonPrefsOvr(c, &Controles::GzoneMargeVertiPRE) {}

protected:
    void Pictogramme(ui::Drawing& drawing, const EncresPicto& encres) const override {
        PictoMargeY(drawing, encres);
    }
};
