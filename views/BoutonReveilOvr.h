#pragma once
// The wake-up veil: a translucent view over the panel's controls while the
// label tool is not current. A press on it moves it out of sight, marks the
// tool as selected and clicks the hidden button whose action asks the host
// to make the label tool current; the host's selection message then makes
// the panel active.

#include "views/VuePanneauOvr.h"

// Where panel initialisation places the veil, over the controls.
inline constexpr ui::Rect kCadreReveil{{0, 97}, {480, 175}};
// Its horizontal position over the panel, and out of sight.
inline constexpr double kReveilCouvre = 0;
inline constexpr double kReveilCache = 500;

class BoutonReveilOvr final : public VuePanneauOvr {
public:
    explicit BoutonReveilOvr(Contexte& c) : VuePanneauOvr(c) {}

    // The theme's panel colour at half opacity over what is below.
    void draw(const ui::Rect& dirty, ui::Drawing& drawing) override;
    void mouseDown(const ui::MouseEvent& event) override;
};

// Moves the veil to `x`, keeping its height, width and vertical position.
void PlaceReveil(ui::View& reveil, double x);
