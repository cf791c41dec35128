#pragma once
// The preferences dialog's caption of the default vertical offset: the
// panel's pictogram. A click focuses PREzoneDecalageY.

#include "views/BoutonDecalageYOvr.h"

class BoutonPrefsDecalageY final : public BoutonPrefsOvr {
public:
    explicit BoutonPrefsDecalageY(Contexte& c) : BoutonPrefsOvr(c, &Controles::GzoneDecalageYPRE) {}

protected:
    void Pictogramme(ui::Drawing& drawing, const EncresPicto& encres) const override {
        PictoDecalageY(drawing, encres);
    }
};
