#pragma once
// A label in the document: one group per label on the current layer or on
// the labels layer, its leaders and arrowheads sub-groups, its frame path,
// and the names and tags by which the tool knows its own labels again.
//
// Label group, children front to back: the text, the frame "Ovrette" (when
// the label has one), the group "Hampes" of the leaders (each tagged "lab"),
// the group "Pointes" of the arrowheads or points (tagged "FlEl", "FlTri"
// or "FlPo"). Every tag is a string tag of value "jj".

#include "Source/Contexte.h"

inline constexpr const char* kAlerteCalqueVerrouille =
    "Tracé impossible, le calque est verrouillé.";

inline constexpr const char* kNomHampes = "Hampes";
inline constexpr const char* kNomPointes = "Pointes";
inline constexpr const char* kNomOvrette = "Ovrette";

inline constexpr const char* kTagHampe = "lab";
inline constexpr const char* kTagFlecheElegante = "FlEl";  // tip at anchor 0
inline constexpr const char* kTagFlecheTriangle = "FlTri"; // tip at anchor 1
inline constexpr const char* kTagPoint = "FlPo";           // tip between anchors 0 and 2
inline constexpr const char* kValeurTag = "jj";

// The label group's name for a frame kind and corner radius; null for a
// kind outside 0 … 4.
const char* NomGroupe(ai::int32 numeroOvr, double radius);

// The tag of a new arrowhead path for the current end marks; null when the
// end kind has none.
const char* TagPointe(const Parametres& p);

// At a label's first click: picks the layer (the labels layer
// NomDuCalqueDefaut, made at the top when missing, if CalqueSepareDefaut;
// else the current one), removes the empty group an abandoned press left,
// and creates AHGroupe with, for the first click, "Pointes" and "Hampes"
// inside, then names it. A locked target layer or current layer shows the
// alert and creates nothing (kLockedErr); a failing host call stops the
// sequence with its code.
ai::Err CreationGroupes(Contexte& c);

// The frame path AHOvrette directly below the text AHTexte, named
// "Ovrette"; the naming call's code.
ai::Err CreationTraceOvrette(Contexte& c);

// Names AHGroupe after the current frame kind and radius.
ai::Err AdapteNomGroupe(Contexte& c);

// The arrowhead path AHBout[n] in "Pointes" and the leader path AHHampe[n]
// in "Hampes", each on top, with their tags. The first failing call's code.
ai::Err CreationHampe(Contexte& c, int n);

// Disposes of the art when the handle still designates some.
void DetruitTrace(const Contexte& c, ai::ArtHandle handle);
