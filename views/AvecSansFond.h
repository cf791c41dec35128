#pragma once
// The fill switch of the colour dialog, shown while the fill is edited: the
// provisional fill colour when frames are filled, else white with the red
// diagonal (what a click would give). A click turns the fill on or off, with
// the sliders and fields.

#include "Source/Contexte.h"
#include "host/ui/View.h"

class AvecSansFond final : public ui::DrawnView {
public:
    explicit AvecSansFond(Contexte& c) : c_(c) {}

    void attached(ui::View& view) override { vue_ = &view; }
    void draw(const ui::Rect& dirty, ui::Drawing& drawing) override;
    void mouseDown(const ui::MouseEvent& event) override;
    // The pointing hand over the whole switch.
    void resetCursorRects(ui::View& view) override;

private:
    Contexte& c_;
    ui::View* vue_ = nullptr;
};
