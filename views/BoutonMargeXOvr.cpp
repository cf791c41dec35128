/*
 * Draws the frame first, then the T and ticks in the other ink; the ticks mirror each other about
 * the frame's centre, x = 10.5.
 */
#include "views/BoutonMargeXOvr.h"

void CadreMargePicto(ui::Drawing& drawing, const ui::Color& encre) {
    drawing.setStrokeColor(encre);
    drawing.stroke(ui::BezierPath::rect(ui::makeRect(2.5, 2.5, 16, 16)));
}

void PictoMargeX(ui::Drawing& drawing, const EncresPicto& encres) {
    CadreMargePicto(drawing, encres.second);
    LettreTPicto(drawing, encres.premier, {10.5, 14.5}, 5, 8);
    TraitPicto(drawing, encres.premier, {{3, 10.5}, {6, 10.5}});
    TraitPicto(drawing, encres.premier, {{15, 10.5}, {18, 10.5}});
}
