#pragma once
// The engraved border around the upper part of the preferences dialog: a
// white rectangle and, one unit inside it and up, an 80 % black one, both
// without anti-aliasing. It does not hear the mouse.

#include "host/ui/View.h"

struct Contexte;

class PrefsCadreOvr final : public ui::DrawnView {
public:
    explicit PrefsCadreOvr(Contexte&) {}

    void draw(const ui::Rect& dirty, ui::Drawing& drawing) override;
};
