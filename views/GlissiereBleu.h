#pragma once
// The cell of the bleu slider (COUglissiereBleuOvr).

#include "Source/Couleurs.h"
#include "views/GlissiereOvr.h"

class GlissiereBleu final : public GlissiereOvr {
public:
    explicit GlissiereBleu(Contexte& c) : GlissiereOvr(c, kBleu) {}
};
