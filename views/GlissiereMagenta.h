#pragma once
// The cell of the magenta slider (COUglissiereMagentaOvr).

#include "Source/Couleurs.h"
#include "views/GlissiereOvr.h"

class GlissiereMagenta final : public GlissiereOvr {
public:
    explicit GlissiereMagenta(Contexte& c) : GlissiereOvr(c, kMagenta) {}
};
