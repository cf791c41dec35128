#pragma once
// The cell of the noir slider (COUglissiereNoirOvr).

#include "Source/Couleurs.h"
#include "views/GlissiereOvr.h"

class GlissiereNoir final : public GlissiereOvr {
public:
    explicit GlissiereNoir(Contexte& c) : GlissiereOvr(c, kNoir) {}
};
