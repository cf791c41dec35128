/*
 * Paints the T in the first ink, the arrow in the second.
 */
#include "views/BoutonDecalageXOvr.h"

void PictoDecalageX(ui::Drawing& drawing, const EncresPicto& encres) {
    LettreTPicto(drawing, encres.premier, {10.5, 18.5}, 9, 9);
    FlecheDoublePicto(drawing, encres.second, {2.5, 5.5}, {18.5, 5.5});
}
