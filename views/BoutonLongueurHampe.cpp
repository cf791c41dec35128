/*
 * Starts the shaft at (6, 6), short of the arrowhead's point at (2.5, 2.5).
 */
#include "views/BoutonLongueurHampe.h"

void BoutonLongueurHampe::Pictogramme(ui::Drawing& drawing, const EncresPicto& encres) const {
    TraitPicto(drawing, encres.premier, {{6, 6}, {18, 18}}, 3);
    PointePicto(drawing, encres.second, {2.5, 2.5}, {18, 18}, 6);
}
