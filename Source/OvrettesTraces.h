#pragma once
// The drawing pass: rebuilds one leader of the label in progress, then its
// arrowhead or point, the label's text and its frame.

#include "Source/Contexte.h"

// Draws leader `ch` (tip `tip`, oblique angle `angle` in degrees), its end
// mark, the text (its content too when `withText`) and the frame. Returns
// the frame step's result.
ai::Err TraceFleche(Contexte& c, ai::int8 ch, ai::RealPoint tip, ai::Real angle,
                    ai::uint8 withText);

// The pass's steps after the leader and its mark: the text (its content too
// when `withText`), then the frame by leader kind; the frame step's result.
ai::Err TraceTexteEtOvrette(Contexte& c, ai::uint8 withText);

// The stroke width Epaisseur in the leaders' and the frame's styles, as
// every pass sets it first.
void MetEpaisseurs(Contexte& c);

// Where a leader of the current kind that runs from `pointe` towards `vers`
// (its elbow, or the leaders' common end) starts, the mark's offset away from
// the tip, and the angle of its mark: as the drawing pass makes them.
struct DepartHampe {
    ai::RealPoint debut;
    ai::Real angle = 0;
};
DepartHampe Depart(const Contexte& c, ai::RealPoint pointe, ai::RealPoint vers);

// Rewrite the points of leader `ch` in the path *handle; 0 when the path is
// gone, else the last host result.
ai::Err TraceHampeNormale(Contexte& c, ai::int8 ch, ai::ArtHandle* handle);
ai::Err TraceHampeVerticale(Contexte& c, ai::int8 ch, ai::ArtHandle* handle);
ai::Err TraceHampeHorizontale(Contexte& c, ai::int8 ch, ai::ArtHandle* handle);

// Distance from the tip at which every leader starts: where the end mark's
// own line begins, at the current size.
ai::Real DecalageDebutHampe(const Contexte& c);
