#pragma once
// The preferences dialog's caption of the corner radius: the top-left
// corner of a frame, square while RadiusProv is 0, rounded outwards
// (convex) while it is positive and inwards (concave) while it is negative,
// with the radius in grey. A click focuses PREzoneArrondi.

#include "views/BoutonMotOvr.h"

class BoutonPrefsRayon final : public BoutonPrefsOvr {
public:
    explicit BoutonPrefsRayon(Contexte& c) : BoutonPrefsOvr(c, &Controles::GzoneArrondiPRE) {}

protected:
    void Pictogramme(ui::Drawing& drawing, const EncresPicto& encres) const override;
};
