#pragma once
// The second arrowhead angle view (COUdessinAnglePointeDeux): a triangle of
// AnglePointe2Prov, filled when the head is solid, and its shaft. A press
// below y = 12 switches solid and hollow (its tooltips and the panel's end
// buttons follow); every press focuses the second angle field; dragging
// above y = 10 changes the angle.

#include "views/PointeAngleOvr.h"

class PointeAngleDeuxOvr final : public PointeAngleOvr {
public:
    explicit PointeAngleDeuxOvr(Contexte& c)
        : PointeAngleOvr(c, &Parametres::AnglePointe2Prov, &Controles::GanglePointeDeux) {}

    void draw(const ui::Rect& dirty, ui::Drawing& drawing) override;
    void mouseEntered(const ui::MouseEvent& event) override;
    void mouseMoved(const ui::MouseEvent& event) override;
    void mouseDown(const ui::MouseEvent& event) override;
    void mouseDragged(const ui::MouseEvent& event) override;

private:
    // The pointing hand below y = 12, the horizontal index elsewhere.
    void Curseur(const ui::MouseEvent& event) const;
};
