#pragma once
// The jaune gradient behind its slider (COUinterieurGlissiereJaune).

#include "Source/Couleurs.h"
#include "views/GlissiereInterieurOvr.h"

class GlissiereInterieurJaune final : public GlissiereInterieurOvr {
public:
    explicit GlissiereInterieurJaune(Contexte& c) : GlissiereInterieurOvr(c, kJaune) {}
};
