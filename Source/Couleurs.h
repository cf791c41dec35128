#pragma once
// The three label colours (stroke, fill, text) in grey, RGB or CMYK: their
// fields in the parameter set, their host colours and path styles, and their
// screen previews.

#include "Source/Contexte.h"
#include "host/Color.h"
#include "host/ui/Drawing.h"

#include <optional>

// Colour targets.
inline constexpr int kCibleContour = 0;
inline constexpr int kCibleFond = 1;
inline constexpr int kCibleTexte = 2;

// Colour kinds.
inline constexpr ai::int32 kTypeGris = 0; // percent of black
inline constexpr ai::int32 kTypeRVB = 1;  // 0 … 255
inline constexpr ai::int32 kTypeCMJN = 2; // percent

// Channels of one target, in the order the preference store keeps them.
enum Canal { kGris, kRouge, kVert, kBleu, kCyan, kMagenta, kJaune, kNoir, kNbCanaux };

// Upper end of each channel's range (the lower end is 0), by Canal.
inline constexpr double kMaxCanal[kNbCanaux] = {100, 255, 255, 255, 100, 100, 100, 100};

// A channel value brought into its range (0 … kMaxCanal), as the
// conversions read it.
double DansLaPlage(int canal, double valeur);

// The channels of a kind: grey {kGris, 1}, RGB {kRouge, 3}, CMYK {kCyan, 4};
// none for another kind.
struct PlageCanaux {
    int premier = 0;
    int nombre = 0;
};
PlageCanaux CanauxDuType(ai::int32 type);

// Where a target's kind and channels live in the parameter set.
struct ChampsCouleur {
    ai::int32 Parametres::*type;
    double Parametres::*canaux[kNbCanaux];
};

// The fields of target `cible` (0 … 2), current values or provisional copies.
// Any other target gets the stroke's.
const ChampsCouleur& ChampsCible(int cible, bool provisoire = false);

// The host colour of a target from its current kind and channels; none when
// the kind is not 0 … 2.
std::optional<ai::Color> CouleurHote(const Parametres& p, int cible);

// The host colour of a target from the current values; the text's is kept in
// CouleurTexte. A kind outside 0 … 2 gives the target's previous host colour:
// the leader style's stroke colour for the stroke, the frame style's fill
// colour for the fill, CouleurTexte for the text.
ai::Color TrouveAICouleur(Contexte& c, int cible);

// Rewrites the frame style's fill flag and the colours of the three path
// styles from the current kinds, channels and AvecFond. A kind outside
// 0 … 2 leaves the colours it would write as they were; with AvecFond false
// the frame keeps its last fill colour.
void MiseAJourStylesOvrettes(Contexte& c);

// Builds the three path styles from the host's current path style: round
// caps, miter joins, limit 10; leaders stroked only, filled heads filled
// only, frames stroked. MiseAJourStylesOvrettes then sets the frame's fill
// flag and the colours.
void InitStylesOvrettes(Contexte& c);

// The stroke and text host colours, then the styles: what the panel's start
// and the colour dialog's OK run.
void RecalculeCouleurs(Contexte& c);

// CMYK (each 0 … 1) to RGB (each 0 … 65535), in single precision.
struct RVB16 {
    ai::Real rouge = 0, vert = 0, bleu = 0;
    friend bool operator==(const RVB16&, const RVB16&) = default;
};
RVB16 CMJNenRVB(ai::Real c, ai::Real m, ai::Real y, ai::Real k);

// How a target's colour shows on screen, from the current values or the
// provisional copies, with opacity `alpha`. A kind outside 0 … 2 shows black.
ui::Color ApercuCouleur(const Parametres& p, int cible, bool provisoire = false, double alpha = 1);
