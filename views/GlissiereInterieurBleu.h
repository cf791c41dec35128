#pragma once
// The bleu gradient behind its slider (COUinterieurGlissiereBleu).

#include "Source/Couleurs.h"
#include "views/GlissiereInterieurOvr.h"

class GlissiereInterieurBleu final : public GlissiereInterieurOvr {
public:
    explicit GlissiereInterieurBleu(Contexte& c) : GlissiereInterieurOvr(c, kBleu) {}
};
