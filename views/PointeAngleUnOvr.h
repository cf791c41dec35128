#pragma once
// The first arrowhead angle view (COUdessinAnglePointeUn): a shaft and an
// open head of AnglePointe1Prov. Moving over it shows the horizontal index
// cursor; a press focuses the first angle field; dragging changes the angle.

#include "views/PointeAngleOvr.h"

class PointeAngleUnOvr final : public PointeAngleOvr {
public:
    explicit PointeAngleUnOvr(Contexte& c)
        : PointeAngleOvr(c, &Parametres::AnglePointe1Prov, &Controles::GanglePointeUn) {}

    void draw(const ui::Rect& dirty, ui::Drawing& drawing) override;
    void mouseMoved(const ui::MouseEvent& event) override;
    void mouseDown(const ui::MouseEvent& event) override;
    void mouseDragged(const ui::MouseEvent& event) override;
};
