/*
 * Draws the angle as an open arrowhead and leaves the mouse handling to the helpers of
 * PointeAngleOvr.
 */
#include "views/PointeAngleUnOvr.h"

#include <cmath>

void PointeAngleUnOvr::draw(const ui::Rect&, ui::Drawing& drawing) {
    Prepare(drawing);
    const double a = Radians();
    ui::BezierPath hampe;
    hampe.moveTo({1, 12});
    hampe.lineTo({24, 12});
    drawing.stroke(hampe);
    ui::BezierPath tete;
    // At 30° the arms end near (13, 19.5) and (13, 4.5); the path is not closed, so no base line
    // joins them.
    tete.moveTo({15 * std::cos(a), 12 + 15 * std::sin(a)});
    tete.lineTo({1, 12});
    tete.lineTo({15 * std::cos(a), 12 - 15 * std::sin(a)});
    drawing.stroke(tete);
}

void PointeAngleUnOvr::mouseMoved(const ui::MouseEvent&) {
    MontreIndex();
}

void PointeAngleUnOvr::mouseDown(const ui::MouseEvent&) {
    FocusZone();
}

void PointeAngleUnOvr::mouseDragged(const ui::MouseEvent& event) {
    Glisse(event);
}
