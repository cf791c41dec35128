#pragma once
// The vert gradient behind its slider (COUinterieurGlissiereVert).

#include "Source/Couleurs.h"
#include "views/GlissiereInterieurOvr.h"

class GlissiereInterieurVert final : public GlissiereInterieurOvr {
public:
    explicit GlissiereInterieurVert(Contexte& c) : GlissiereInterieurOvr(c, kVert) {}
};
