#pragma once
// The cyan gradient behind its slider (COUinterieurGlissiereCyan).

#include "Source/Couleurs.h"
#include "views/GlissiereInterieurOvr.h"

class GlissiereInterieurCyan final : public GlissiereInterieurOvr {
public:
    explicit GlissiereInterieurCyan(Contexte& c) : GlissiereInterieurOvr(c, kCyan) {}
};
