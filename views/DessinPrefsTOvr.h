#pragma once
// The preferences dialog's text-size preview, in two zones split at x = 18:
// on the left a capital T drawn with lines in the current text colour (half
// transparent while the label tool is not current), which opens the colour
// dialog; on the right a small t in the theme's text colour, which focuses
// PREzoneCorps.

#include "views/VuePanneauOvr.h"

class DessinPrefsTOvr final : public VuePanneauOvr {
public:
    explicit DessinPrefsTOvr(Contexte& c) : VuePanneauOvr(c) {}

    // Without anti-aliasing.
    void draw(const ui::Rect& dirty, ui::Drawing& drawing) override;
    void mouseDown(const ui::MouseEvent& event) override;
};
