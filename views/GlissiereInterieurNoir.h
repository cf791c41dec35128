#pragma once
// The noir gradient behind its slider (COUinterieurGlissiereNoir).

#include "Source/Couleurs.h"
#include "views/GlissiereInterieurOvr.h"

class GlissiereInterieurNoir final : public GlissiereInterieurOvr {
public:
    explicit GlissiereInterieurNoir(Contexte& c) : GlissiereInterieurOvr(c, kNoir) {}
};
