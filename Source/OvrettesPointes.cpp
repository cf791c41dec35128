#include "Source/OvrettesPointes.h"

// The outlines come with the arrowheads; until then only the kind is recorded.
void PointesParDefaut(Contexte& c, ai::int32 numero) {
    if (numero < 0 || numero > 3)
        return;
    c.p.NumeroFlecheDefaut = numero;
}

// Drawing the mark comes with the arrowheads; until then a leader has none.
ai::Err TraceFlecheOuPoint(Contexte&, ai::int8, ai::RealPoint, ai::Real) {
    return ai::kNoErr;
}
