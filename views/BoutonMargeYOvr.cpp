/*
 * Draws the frame in the secondary ink, then a T spanning y 13.5 to 7.5 between its ticks.
 */
#include "views/BoutonMargeYOvr.h"

#include "views/BoutonMargeXOvr.h"

void PictoMargeY(ui::Drawing& drawing, const EncresPicto& encres) {
    CadreMargePicto(drawing, encres.second);
    LettreTPicto(drawing, encres.premier, {10.5, 13.5}, 7, 6);
    TraitPicto(drawing, encres.premier, {{10.5, 3}, {10.5, 6}});
    TraitPicto(drawing, encres.premier, {{10.5, 15}, {10.5, 18}});
}
