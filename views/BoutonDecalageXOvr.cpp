#include "views/BoutonDecalageXOvr.h"

void BoutonDecalageXOvr::Pictogramme(ui::Drawing& drawing, const EncresPicto& encres) const {
    LettreTPicto(drawing, encres.premier, {10.5, 18.5}, 9, 9);
    FlecheDoublePicto(drawing, encres.second, {2.5, 5.5}, {18.5, 5.5});
}
