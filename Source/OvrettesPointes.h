#pragma once
// The mark drawn at each leader tip: an arrowhead or a point, as a small
// Bézier outline in its own coordinates.

#include "Source/Contexte.h"

// Builds the current mark (NbPtsFleche, PtsFleche…, FlagFlecheFermee,
// FlagFlecheCreuse, DebutTraitSegment) for end kind `numero` in the current
// mode, and records the kind in NumeroFlecheDefaut. Kinds outside 0 … 3
// change nothing.
void PointesParDefaut(Contexte& c, ai::int32 numero);

// Draws the current mark into AHBout[ch] at `tip`, turned by `angle`
// degrees. 0 when nothing is drawn, else the host result of the transform.
ai::Err TraceFlecheOuPoint(Contexte& c, ai::int8 ch, ai::RealPoint tip, ai::Real angle);
