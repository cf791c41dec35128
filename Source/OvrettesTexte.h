#pragma once
// The label's text: content and features, measure, and placement.

#include "Source/Contexte.h"

// The text step of the drawing pass: with `withText`, ParametresTexte first
// (its error, if any, is returned and the text stays where it was); then
// MettreTexteEnPlace, whose result is returned.
ai::Err TraceTexte(Contexte& c, ai::uint8 withText);

// Empties AHTexte and fills it again from the panel's texts (automatic text)
// or the free text in use, centred on its anchor, at size Corps in the font
// KPOLICE + NumeroPolice of the host's list. Returns 0 when the text is gone,
// the host error of getting its range, or the font's: a font that cannot be
// had leaves the text's previous font and is reported.
ai::Err ParametresTexte(Contexte& c);

// Measures AHTexte into LongueurOvrette and HauteurOvrette (text plus
// margins) and moves its anchor to its place in the frame, or beside the
// leaders' end when there is none. Returns 0 when the text is gone or not
// moved, else the host result of the last call.
ai::Err MettreTexteEnPlace(Contexte& c);
