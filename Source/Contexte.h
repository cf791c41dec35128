#pragma once
// The plug-in's whole state, owned by the plug-in object: the suites, the
// parameter set, the label in progress and its art. A test builds a fresh
// context instead of resetting anything.

#include "Source/OvrettesSuites.h"
#include "Source/Parametres.h"
#include "host/Handles.h"
#include "host/PathStyleSuite.h"

inline constexpr int kMaxHampes = 30;

// The label in progress, as the tool's gestures leave it.
struct EtatGeste {
    ai::RealPoint Clic[kMaxHampes] = {};   // leader tips, in click order
    ai::int8 NombrePointesMultiples = 0;   // number of leaders N
    ai::RealPoint PositionCurseur;         // the leaders' common far end
    bool FlagOrientation = false;          // which end leader carries the attach
};

// Art handles of the label in progress, the path styles applied to it, and
// what the drawing pass keeps between calls.
struct Traces {
    ai::ArtHandle AHGroupe = nullptr;
    ai::ArtHandle AHTexte = nullptr;
    ai::ArtHandle AHOvrette = nullptr;
    ai::ArtHandle AHGroupeTraits = nullptr;
    ai::ArtHandle AHGroupePointes = nullptr;
    ai::ArtHandle AHHampe[kMaxHampes] = {};
    ai::ArtHandle AHBout[kMaxHampes] = {};

    ai::PathStyle StyleHampe;
    ai::PathStyle StyleOvrette;
    ai::PathStyle StylePointePleine;

    ai::RealPoint DebutHampe; // start of the oblique or horizontal leader drawn last
    ai::RealPoint FinHampe;   // elbow of leader 0, where the other oblique leaders end
};

struct Contexte {
    Suites s;
    Parametres p;
    EtatGeste g;
    Traces t;
};
