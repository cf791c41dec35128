#pragma once
// The cell of the cyan slider (COUglissiereCyanOvr).

#include "Source/Couleurs.h"
#include "views/GlissiereOvr.h"

class GlissiereCyan final : public GlissiereOvr {
public:
    explicit GlissiereCyan(Contexte& c) : GlissiereOvr(c, kCyan) {}
};
