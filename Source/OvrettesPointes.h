#pragma once
// The mark drawn at each leader tip: an arrowhead or a point, as a small
// Bézier outline in its own coordinates (tip or centre at the origin, body
// towards +h).

#include "Source/Contexte.h"

// Builds the current mark (NbPtsFleche, PtsFleche…, FlagFlecheFermee,
// FlagFlecheCreuse, DebutTraitSegment) for end kind `numero` in the current
// mode (FlechesPoints), and records the kind in NumeroFlecheDefaut. Kinds
// outside 0 … 3 change nothing.
void PointesParDefaut(Contexte& c, ai::int32 numero);

// Draws the current mark into AHBout[ch] at `tip`, scaled by Zoom and turned
// by `angle` degrees. 0 when nothing is drawn (the path is gone, or Zoom is 0
// or less), else the host result of the transform.
ai::Err TraceFlecheOuPoint(Contexte& c, ai::int8 ch, ai::RealPoint tip, ai::Real angle);

// Writes the current mark's points into the path *handle, the mark's In
// handle as the host segment's out, and transforms the path by `matrix`
// without scaling its stroke. 0 when the path is gone, else the transform's
// result.
ai::Err TracePointe(Contexte& c, const ai::RealMatrix& matrix, ai::ArtHandle* handle);
