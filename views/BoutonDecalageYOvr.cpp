/*
 * Paints the T, then the arrow to its right at x = 16.5.
 */
#include "views/BoutonDecalageYOvr.h"

void PictoDecalageY(ui::Drawing& drawing, const EncresPicto& encres) {
    LettreTPicto(drawing, encres.premier, {7.5, 17.5}, 9, 13);
    FlecheDoublePicto(drawing, encres.second, {16.5, 2.5}, {16.5, 18.5});
}
