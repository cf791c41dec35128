#pragma once
// Reading an existing label back from the document, so that a drag on one
// of its leaders rebuilds it with the current parameters.

#include "Source/Contexte.h"
#include "host/HitTestSuite.h"
#include "host/Messages.h"

#include <vector>

// From the press's hit, whose art is the pressed leader: the label's handles
// (AHGroupe, AHTexte, AHOvrette, AHGroupeTraits, AHGroupePointes, AHHampe and
// AHBout, the entries past the label's leaders cleared), NombrePointesMultiples,
// each leader's tip in Clic with its angle and length to its elbow, the
// leader under the cursor in NumHampeAMod, and ModifierToutesHampes when the
// cursor is nearer that leader's far end than its tip. Leaders are indexed in
// the order they were clicked (back to front in "Hampes"), as the drawing
// pass drew them: leader 0 carries the attach.
//
// On the way the label's parts follow the current parameters: a frame is
// added or removed by NumeroOvr, and an added one drawn around the text;
// "Pointes" is removed when Zoom is 0 (each leader then starts on its tip),
// or, when missing, made again at the bottom with one tagged path per leader,
// the default mark of NumeroFleche drawn at each tip and each leader starting
// the mark's length from it. Vertical leaders drawn in reverse are indexed
// like their tips, and the end (PositionCurseur) and side (FlagOrientation)
// of horizontal and vertical leaders are read from the carrier's stroke.
//
// Then ModifierTraces and PointesMultiplesTerminees are set: the drag moves
// the label, and the next press starts a new one. A hit that is not a leader
// path ("lab") in the "Hampes" group of a label whose first part is its text
// reads nothing and leaves ModifierTraces clear. Host errors do not stop the
// read-back: returns the code of the last part that failed, else 0.
ai::Err RecuperationTraces(Contexte& c, ai::HitRef hit, const ai::ToolMessage& message);

// Whether RecuperationTraces reads a label back from a hit on this path: a
// leader path ("lab") in the "Hampes" group of a label whose first part is
// its text. A tagged path left alone (its group ungrouped, its text
// removed) is an ordinary path.
bool EstHampeDeLabel(const Contexte& c, ai::ArtHandle chemin);

// A path's segments; none when it is gone.
std::vector<ai::PathSegment> SegmentsDuChemin(const Contexte& c, ai::ArtHandle chemin);

// The signed attach the label's oblique leader 0 (AHHampe[0]) was drawn
// with, from its elbow and the attach's end (the pass adds it towards the
// side AngleHampe[0] points to); 0 for a vertical two-point leader; the
// current LongueurAttache when the path does not show it (along a horizontal
// leader the attach continues it).
double AttacheDessinee(const Contexte& c);

// Tags the mark path AHBout[i] for the current end kind as a new one is
// tagged ("FlPo", "FlEl" or "FlTri"), dropping the tags of any other kind.
// Nothing when the path is gone.
void ActualiseTag(const Contexte& c, int i);
// The same for AHBout 0 … NombrePointesMultiples − 1.
void ActualiseTags(const Contexte& c);
