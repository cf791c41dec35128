#pragma once
// The preferences dialog's caption of the default horizontal offset: the
// panel's pictogram. A click focuses PREzoneDecalageX.

#include "views/BoutonDecalageXOvr.h"

class BoutonPrefsDecalageX final : public BoutonPrefsOvr {
public:
    explicit BoutonPrefsDecalageX(Contexte& c) : BoutonPrefsOvr(c, &Controles::GzoneDecalageXPRE) {}

protected:
    void Pictogramme(ui::Drawing& drawing, const EncresPicto& encres) const override {
        PictoDecalageX(drawing, encres);
    }
};
