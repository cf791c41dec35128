#pragma once
// The cell of a channel slider of the colour dialog: the bar in the window's
// background colour with a 40 % grey outline (and, for grey, a ramp from
// white to black), the knob image centred in the knob rectangle. No knob
// while the fill is edited with frames unfilled: the sliders are disabled then.

#include "Source/Contexte.h"
#include "host/ui/Control.h"

class GlissiereOvr : public ui::SliderCell {
public:
    GlissiereOvr(Contexte& c, int canal) : c_(c), canal_(canal) {}

    void drawBar(const ui::Rect& bar, ui::Drawing& drawing) override;
    void drawKnob(const ui::Rect& knob, ui::Drawing& drawing) override;

private:
    Contexte& c_;
    int canal_;
    // "GlissiereCurseur.png", read at the first knob drawn.
    const ui::Image* curseur_ = nullptr;
};
