#pragma once
// Arrowheads and point marks at the leaders' tips.

#include "Source/Contexte.h"

// Rebuilds the outline drawn at a leader end for end kind `numero` (and
// records the kind in NumeroFlecheDefaut).
void PointesParDefaut(Contexte& c, ai::int32 numero);

// Draws the end mark of leader `ch` at `tip`, pointing along `angle` degrees.
ai::Err TraceFlecheOuPoint(Contexte& c, ai::int8 ch, ai::RealPoint tip, ai::Real angle);
