#pragma once
// The cell of the rouge slider (COUglissiereRougeOvr).

#include "Source/Couleurs.h"
#include "views/GlissiereOvr.h"

class GlissiereRouge final : public GlissiereOvr {
public:
    explicit GlissiereRouge(Contexte& c) : GlissiereOvr(c, kRouge) {}
};
