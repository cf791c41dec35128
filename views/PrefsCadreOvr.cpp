/*
 * Strokes the white rectangle first and the dark one second, so that dark covers white where their
 * edges cross.
 */
#include "views/PrefsCadreOvr.h"

void PrefsCadreOvr::draw(const ui::Rect&, ui::Drawing& drawing) {
    drawing.setAntialiasing(false);
    drawing.setStrokeColor(ui::Color::gray(1));
    drawing.stroke(ui::BezierPath::rect(ui::makeRect(1, 1, 368, 262)));
    drawing.setStrokeColor(ui::Color::gray(0.2));
    drawing.stroke(ui::BezierPath::rect(ui::makeRect(2, 2, 366, 262)));
}
