#pragma once
// The magenta gradient behind its slider (COUinterieurGlissiereMagenta).

#include "Source/Couleurs.h"
#include "views/GlissiereInterieurOvr.h"

class GlissiereInterieurMagenta final : public GlissiereInterieurOvr {
public:
    explicit GlissiereInterieurMagenta(Contexte& c) : GlissiereInterieurOvr(c, kMagenta) {}
};
