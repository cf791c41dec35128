#include "Source/OvrettesPointes.h"

// The outlines come with the arrowheads; until then only the kind is kept.
void PointesParDefaut(Contexte& c, ai::int32 numero) { c.p.NumeroFlecheDefaut = numero; }

ai::Err TraceFlecheOuPoint(Contexte&, ai::int8, ai::RealPoint, ai::Real) { return ai::kNoErr; }
