#pragma once
// The gradient behind a channel slider of the colour dialog: 46 opaque
// cells from 0 to the full channel, the kind's other channels at the edited
// target's provisional values, so that it shows what the colour becomes if
// only this channel moves.

#include "Source/Contexte.h"
#include "host/ui/View.h"

class GlissiereInterieurOvr : public ui::DrawnView {
public:
    GlissiereInterieurOvr(Contexte& c, int canal) : c_(c), canal_(canal) {}

    void draw(const ui::Rect& dirty, ui::Drawing& drawing) override;

private:
    Contexte& c_;
    int canal_; // red … black
};

// The colour of cell i (0 … 45) of the gradient of `canal` for the edited
// target's provisional values.
ui::Color CouleurDegrade(const Parametres& p, int canal, int i);
