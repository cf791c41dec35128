#pragma once
// The rouge gradient behind its slider (COUinterieurGlissiereRouge).

#include "Source/Couleurs.h"
#include "views/GlissiereInterieurOvr.h"

class GlissiereInterieurRouge final : public GlissiereInterieurOvr {
public:
    explicit GlissiereInterieurRouge(Contexte& c) : GlissiereInterieurOvr(c, kRouge) {}
};
