#pragma once
// Small routines the tool, the menus and the panel share: numbers shown in
// and read from the panel's fields, the clock, and the feedback sounds.

#include "Source/Contexte.h"

#include <string>

// A length or angle of the parameter set in the host's single precision.
inline ai::Real F(double x) {
    return static_cast<ai::Real>(x);
}

// The host's font list index of the panel's font number `numero`
// (KPOLICE + numero), and the font number of a list index (index − KPOLICE).
// Both are computed in 64 bits and held to the 32-bit range: a hand-edited
// KPOLICE cannot overflow them, and an index out of range is one the host's
// list does not have.
ai::int32 IndicePolice(const Parametres& p, ai::int32 numero);
ai::int32 NumeroDePolice(const Parametres& p, ai::int32 indice);

// Points per millimetre, in the single precision the fields use.
inline constexpr ai::Real kPointsParMm = 2.8346457f;

// `valeur` with two decimals, trailing zeros and then a trailing point
// removed, followed by `unite`; every point becomes a comma when
// `separateur` is ','. 12.5 with " mm" and ',' reads "12,5 mm". A value too
// large for 64 characters in that form is written in its shortest exact
// form: 1e100 reads "1e+100".
std::string TexteNombre(double valeur, const char* unite, char separateur);

// `valeur` as "%g" writes it, followed by `unite`; every point becomes a
// comma when `separateur` is ','. 12.5 with "%" and ',' reads "12,5%".
std::string TexteNombreG(double valeur, const char* unite, char separateur);

// The number at the start of `texte`, in decimal as the C number reader
// reads it (leading white space and an optional sign; a comma ends it); 0
// when there is none, and for "inf", "nan" and numbers beyond single
// precision.
ai::Real NombreEnDebut(const std::string& texte);

// A number typed into a field, with a comma or a point as separator: the
// integer part plus the fraction, or minus the fraction when the text holds
// a '-' (so "-2,25" is -2.25), unless `fractionAjoutee`, which always adds it.
ai::Real LitNombre(const std::string& texte, bool fractionAjoutee = false);

// A control's text read by LitNombre or NombreEnDebut; `absent` when the
// control does not exist.
ai::Real NombreDuChamp(const ui::Control* champ, ai::Real absent);
ai::Real NombreEnDebutDuChamp(const ui::Control* champ, ai::Real absent);

// Seconds on the host's clock (the toolkit's); 0 without a toolkit.
double Maintenant(const Contexte& c);
// The time since `depuis`, to the microsecond: the difference of two clock
// readings carries rounding of its own, which must not tip a time exactly at
// a threshold (0.1 s, 1 s) below it.
double Ecoule(const Contexte& c, double depuis);

// The angle of the vector a→b in degrees, brought into 0 … 360 (the host's
// radians plus 2π when negative).
ai::Real AngleDegres(const Contexte& c, ai::RealPoint a, ai::RealPoint b);

// `origine` plus the polar vector of `longueur` at `degres`, by the host's arithmetic.
ai::RealPoint Polaire(const Contexte& c, ai::RealPoint origine, ai::Real longueur, ai::Real degres);

// Sound codes of the tool.
inline constexpr int kSonPremiereHampe = 9000; // "Pop.aiff"
inline constexpr int kSonHampeSuivante = 9001; // "Tink.aiff"
inline constexpr int kSonAppuiLong = 9002;     // "Bruit.aiff"

// The sound file of a code: 9000 "Pop.aiff", 9002 "Bruit.aiff", any other
// "Tink.aiff".
const char* FichierSon(int code);

// Plays the sound of `code` once from the plug-in's resources; a file that
// is not there plays nothing.
void Sonorise(const Contexte& c, int code);
