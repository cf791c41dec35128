#pragma once
// The preferences dialog's colour box, from the provisional colours, opaque.
// Its right zone gives the focus to the preferences' thickness field.

#include "views/CaseCouleurDouble.h"

class CaseCouleurPrefs final : public CaseCouleurDouble {
public:
    explicit CaseCouleurPrefs(Contexte& c)
        : CaseCouleurDouble(c, &Controles::GzoneEpaisseurPRE, true) {}

protected:
    double Alpha() const override { return 1; }
    const char* BulleEpaisseur() const override { return "Épaisseurs par défaut."; }
};
