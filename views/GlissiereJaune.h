#pragma once
// The cell of the jaune slider (COUglissiereJauneOvr).

#include "Source/Couleurs.h"
#include "views/GlissiereOvr.h"

class GlissiereJaune final : public GlissiereOvr {
public:
    explicit GlissiereJaune(Contexte& c) : GlissiereOvr(c, kJaune) {}
};
