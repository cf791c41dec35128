#pragma once
// The cell of the vert slider (COUglissiereVertOvr).

#include "Source/Couleurs.h"
#include "views/GlissiereOvr.h"

class GlissiereVert final : public GlissiereOvr {
public:
    explicit GlissiereVert(Contexte& c) : GlissiereOvr(c, kVert) {}
};
