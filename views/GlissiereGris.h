#pragma once
// The cell of the gris slider (COUglissiereGrisOvr).

#include "Source/Couleurs.h"
#include "views/GlissiereOvr.h"

class GlissiereGris final : public GlissiereOvr {
public:
    explicit GlissiereGris(Contexte& c) : GlissiereOvr(c, kGris) {}
};
