#pragma once
// The tool's place in the host's palette, and the panel's two states: active
// while the label tool is the current tool (every control usable), passive
// otherwise (controls disabled, the wake-up veil over them). Also keeps the
// frame-kind buttons and the panel's size in step with the parameters.
// (The tool's registration and its selection messages are members of the
// plug-in object, defined with these routines.)

#include "Source/Contexte.h"

// The host's eyedropper, which the tool joins when OutilsGroupe is set.
inline constexpr const char* kOutilPipette = "Adobe Eyedropper Tool";

// Tools of the same family of plug-ins, looked up in this order: the tool
// joins the palette group of the first one installed.
inline constexpr const char* kOutilsFreres[] = {
    "Outil Brenx-Cotes",    "Outil Brenx-Flèches", "Outil Brenx-Repères",
    "Outil Brenx-Hachures", "Outil Brenx-Grilles", "Outil Brenx-Textes",
};

// Where the wake-up veil stands: over the panel, and out of its visible area.
inline constexpr double kVoileSurPanneau = 0;
inline constexpr double kVoileHorsPanneau = 500;

// The panel made active (true) or passive (false): its controls enabled or
// disabled, the text fields of the text kind shown, the end buttons of the
// end family shown, fly-out items 1 and 2 enabled or disabled, and the
// panel's size from the fly-out's texts.
void ActiverZonesOvrettes(Contexte& c, bool actif);

// The frame-kind buttons for NumeroOvr and Radius: the current one in state
// 0, the others in state 1; of the three rectangle buttons only the one of
// Radius's sign is shown, and of the triangle and trapezoid the trapezoid.
void ActivationBoutonsOvrettes(Contexte& c);

// The panel's size from fly-out items 1 and 11: 110 high while item 1 offers
// to show the options ("Afficher…"), else 175; 240 wide while item 11 offers
// to show the help, else 480.
void AjusteTaillePanneau(Contexte& c);

// Moves the wake-up veil to horizontal position `x`, keeping the rest of its frame.
void PlaceVoile(Contexte& c, double x);
