#pragma once
// The parameter set: everything that decides what the next label looks like.
// Current values have the plain name, the copies an open dialog edits end in
// "Prov", the copies kept in the preference store end in "Defaut".
// Every field is zero or empty until the settings are read.

#include "host/Types.h"

struct Parametres {
    // Frame and leaders
    ai::int32 TypeHampes = 0;
    ai::Real LongueurHampe[32] = {};
    ai::Real AngleHampe[30] = {};
    double LongueurAttache = 0;

    // Arrowheads and points
    double Zoom = 0;
    ai::RealPoint DebutTraitSegment;

    // Strokes
    double Epaisseur = 0;
};
