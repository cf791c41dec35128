#pragma once
// The preferences dialog's caption of the default attach length: the
// panel's pictogram with an oblique leader, since a default has no leader
// kind. A click focuses PREzoneAttache.

#include "views/BoutonLongueurAttache.h"

class BoutonPrefsLongueurAttache final : public BoutonPrefsOvr {
public:
    explicit BoutonPrefsLongueurAttache(Contexte& c)
        : BoutonPrefsOvr(c, &Controles::GzoneAttachePRE) {}

protected:
    void Pictogramme(ui::Drawing& drawing, const EncresPicto& encres) const override {
        PictoAttache(drawing, encres, 0);
    }
};
