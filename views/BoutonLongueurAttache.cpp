#include "views/BoutonLongueurAttache.h"

void BoutonLongueurAttache::Restaure() {
    Affiche(c_.p.LongueurAttacheDefaut, " mm");
}

void PictoAttache(ui::Drawing& drawing, const EncresPicto& encres, ai::int32 typeHampes) {
    // The leader's tip, its elbow and the attach line's far end.
    struct Trace {
        ui::Point pointe, coude, attache;
    };
    constexpr Trace kTraces[] = {
        {{3, 3}, {12.5, 12.5}, {19, 12.5}},  // oblique
        {{2, 5.5}, {15.5, 5.5}, {15.5, 19}}, // horizontal, the attach vertical
        {{5.5, 2}, {5.5, 15.5}, {19, 15.5}}, // vertical, the attach horizontal
    };
    if (typeHampes < 0 || typeHampes > 2)
        return;
    const Trace& t = kTraces[typeHampes];
    TraitPicto(drawing, encres.second, {t.pointe, t.coude});
    PointePicto(drawing, encres.second, t.pointe, t.coude, 5);
    TraitPicto(drawing, encres.premier, {t.coude, t.attache}, 3);
}
