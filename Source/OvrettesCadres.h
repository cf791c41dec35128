#pragma once
// The label's frame: the shape tracers, and the placement by leader kind.

#include "Source/Contexte.h"

inline constexpr double kRacine3 = 1.7320508075688772;

// Shape tracers. Each rewrites the closed frame path AHOvrette and returns 0
// when that path is gone, else the last host result. The rectangles and the
// trapezoid stop at the first host error; the ellipse and the custom outline
// go on past it.

// Rectangle of |width| × |height| centred on (cx, cy).
ai::Err TraceRectangle(Contexte& c, ai::Real width, ai::Real height, ai::Real cx, ai::Real cy);
// The same with quarter-circle corners of radius |radius|: convex when
// radius > 0, hollowed into the frame when < 0. A side shorter than 2·|radius|
// grows to it.
ai::Err TraceRectangleArrondi(Contexte& c, ai::Real width, ai::Real height, ai::Real radius,
                              ai::Real cx, ai::Real cy);
// Ellipse of semi-axes rh, rv centred on (cx, cy).
ai::Err TraceEllipse(Contexte& c, ai::Real rh, ai::Real rv, ai::Real cx, ai::Real cy);
// Trapezoid of base `width` and height `height` whose slanted sides make 60°
// with the base; its left side passes through q at mid-height. A base shorter
// than the slanted sides need (2·height/√3) is widened to it: a triangle.
ai::Err TraceTrapeze(Contexte& c, ai::Real width, ai::Real height, ai::RealPoint q);
// The user's corner shape repeated in the corners whose flag is set, square
// corners elsewhere; half-width |rh|, half-height |rv|, centred on (cx, cy).
// Leaves the point count in NbPtsRectangleArrondi.
ai::Err TraceEditable(Contexte& c, ai::Real rh, ai::Real rv, ai::Real cx, ai::Real cy);

// The frame's width around a text of `largeur` × `hauteur`, margins included:
// that width, except for the trapezoid, which is at least 2·hauteur/√3 wide so
// that its top side is never shorter than zero (a triangle around the
// narrowest texts, never a crossed outline).
double LargeurCadre(ai::int32 numeroOvr, double largeur, double hauteur);

// Placement steps of the drawing pass, for oblique, horizontal and vertical
// leaders: the frame of LongueurOvrette × HauteurOvrette at the leaders' end.
ai::Err TraceOvretteClassique(Contexte& c);
ai::Err TraceOvretteHorizontale(Contexte& c);
ai::Err TraceOvretteVerticale(Contexte& c);

// The last point of the leader that carries the label (leader N−1 when
// FlagOrientation is set, else leader 0) and the point before it; the host
// result of reading them.
ai::Err BoutHampeReference(const Contexte& c, ai::RealPoint* avant, ai::RealPoint* bout);

// From the leader's end to the frame's middle, across: half the width, less
// for the trapezoid, whose middle at mid-height lies 0.5·H/√3 nearer.
double DemiLargeurCadre(const Contexte& c);

// +1 when a first leader at `angle` degrees points right, else −1.
int SensHampe(ai::Real angle);
// Side of the frame beside an oblique leader's end, +1 right, −1 left: the
// attach carries the frame away along the leader, a zero or negative one
// back over it.
int CoteOblique(double attache, ai::Real angle);
