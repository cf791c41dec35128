/*
 * Turns the kind and channels that the parameter set holds for a target into a host colour, path
 * styles and a screen preview. A table of member pointers leads to the target's fields, a shared
 * reader brings the channels into range, and each conversion then switches on the kind. Results
 * that outlive a call are kept in the context's Traces. InitStylesOvrettes replaces the three
 * styles whole, colours included, so the colour update has to run after it.
 */
#include "Source/Couleurs.h"

#include "Source/Utilitaires.h"

#include <algorithm>

namespace {

using P = Parametres;

// [provisional][target]
const ChampsCouleur kChamps[2][3] = {
    {{&P::TypeCouleurContours,
      {&P::GrisContour, &P::RougeContour, &P::VertContour, &P::BleuContour, &P::CyanContour,
       &P::MagentaContour, &P::JauneContour, &P::NoirCMJNContour}},
     {&P::TypeCouleurFonds,
      {&P::GrisFond, &P::RougeFond, &P::VertFond, &P::BleuFond, &P::CyanFond, &P::MagentaFond,
       &P::JauneFond, &P::NoirCMJNFond}},
     {&P::TypeCouleurTexte,
      {&P::GrisTexte, &P::RougeTexte, &P::VertTexte, &P::BleuTexte, &P::CyanTexte, &P::MagentaTexte,
       &P::JauneTexte, &P::NoirTexteCMJN}}},
    {{&P::TypeCouleurContoursProv,
      {&P::GrisContourProv, &P::RougeContourProv, &P::VertContourProv, &P::BleuContourProv,
       &P::CyanContourProv, &P::MagentaContourProv, &P::JauneContourProv, &P::NoirCMJNContourProv}},
     {&P::TypeCouleurFondsProv,
      {&P::GrisFondProv, &P::RougeFondProv, &P::VertFondProv, &P::BleuFondProv, &P::CyanFondProv,
       &P::MagentaFondProv, &P::JauneFondProv, &P::NoirCMJNFondProv}},
     {&P::TypeCouleurTexteProv,
      {&P::GrisTexteProv, &P::RougeTexteProv, &P::VertTexteProv, &P::BleuTexteProv,
       &P::CyanTexteProv, &P::MagentaTexteProv, &P::JauneTexteProv, &P::NoirTexteCMJNProv}}},
};

// A target's kind and its channels as they stand in the parameter set.
struct Valeurs {
    ai::int32 type;
    double canal[kNbCanaux];
};

// A typed value may lie outside its channel's range (the dialog stores it as
// typed): what is converted is brought back into the range, so that host
// colours and previews stay valid.
Valeurs Lit(const Parametres& p, int cible, bool provisoire) {
    const ChampsCouleur& champs = ChampsCible(cible, provisoire);
    Valeurs v{p.*champs.type, {}};
    for (int i = 0; i < kNbCanaux; ++i)
        v.canal[i] = DansLaPlage(i, p.*champs.canaux[i]);
    return v;
}

// Where the host colour of a target was last written.
ai::Color& Precedente(Contexte& c, int cible) {
    // Returned by reference, so that a caller can also store a new colour there. Targets out of
    // range fall to the stroke, as in ChampsCible: fields and stored colour then belong to the
    // same target.
    switch (cible) {
    case kCibleTexte:
        return c.t.CouleurTexte;
    case kCibleFond:
        return c.t.StyleOvrette.fill.color;
    default:
        return c.t.StyleHampe.stroke.color;
    }
}

} // namespace

double DansLaPlage(int canal, double valeur) {
    // Testing valeur > 0 also sends a NaN to 0, as a negative value goes. A red of 300 comes back
    // as 255, a cyan of 300 as 100.
    return valeur > 0 ? std::min(valeur, kMaxCanal[canal]) : 0;
}

PlageCanaux CanauxDuType(ai::int32 type) {
    switch (type) {
    case kTypeGris:
        return {kGris, 1};
    case kTypeRVB:
        return {kRouge, 3};
    case kTypeCMJN:
        return {kCyan, 4};
    default:
        // An empty range: loops from premier to premier + nombre then run zero times.
        return {};
    }
}

const ChampsCouleur& ChampsCible(int cible, bool provisoire) {
    if (cible < kCibleContour || cible > kCibleTexte)
        cible = kCibleContour;
    return kChamps[provisoire ? 1 : 0][cible];
}

std::optional<ai::Color> CouleurHote(const Parametres& p, int cible) {
    const Valeurs v = Lit(p, cible, false);
    ai::Color couleur;
    switch (v.type) {
    case kTypeGris:
        couleur.kind = ai::ColorTag::Gray;
        // Percent of black goes over without being inverted: 30 gives 0.3. The preview in
        // ApercuCouleur does invert it.
        couleur.g.gray = F(v.canal[kGris] * 0.01);
        return couleur;
    case kTypeRVB:
        couleur.kind = ai::ColorTag::Three;
        couleur.rgb = {F(v.canal[kRouge] / 255), F(v.canal[kVert] / 255), F(v.canal[kBleu] / 255)};
        return couleur;
    case kTypeCMJN:
        couleur.kind = ai::ColorTag::Four;
        couleur.f = {F(v.canal[kCyan] * 0.01), F(v.canal[kMagenta] * 0.01),
                     F(v.canal[kJaune] * 0.01), F(v.canal[kNoir] * 0.01)};
        return couleur;
    default:
        return std::nullopt;
    }
}

ai::Color TrouveAICouleur(Contexte& c, int cible) {
    // For the text this reference is also written below, so the colour found now is the fallback
    // of a later call. Stroke and fill are only read here: MiseAJourStylesOvrettes writes theirs.
    ai::Color& precedente = Precedente(c, cible);
    const std::optional<ai::Color> couleur = CouleurHote(c.p, cible);
    if (!couleur)
        return precedente;
    if (cible == kCibleTexte)
        precedente = *couleur;
    return *couleur;
}

void MiseAJourStylesOvrettes(Contexte& c) {
    Traces& t = c.t;
    t.StyleOvrette.fillPaint = c.p.AvecFond;
    const std::optional<ai::Color> contour = CouleurHote(c.p, kCibleContour);
    if (contour) {
        t.StyleHampe.stroke.color = *contour;
        t.StyleOvrette.stroke.color = *contour;
    }
    if (c.p.AvecFond) {
        if (const std::optional<ai::Color> fond = CouleurHote(c.p, kCibleFond))
            t.StyleOvrette.fill.color = *fond;
    }
    // Solid heads are painted like the leader, whatever the fill colour.
    if (contour)
        t.StylePointePleine.fill.color = *contour;
}

void InitStylesOvrettes(Contexte& c) {
    ai::PathStyle style;
    c.s.sAIPathStyle->GetCurrentPathStyle(&style);
    style.strokePaint = true;
    style.stroke.cap = ai::LineCap::Round;
    style.stroke.join = ai::LineJoin::Miter;
    style.stroke.miterLimit = 10;
    c.t.StyleOvrette = style;

    c.t.StyleHampe = style;
    c.t.StyleHampe.fillPaint = false;
    c.t.StyleHampe.strokePaint = true;

    // The host's current style may have its fill off and the stroke was switched on above, so both
    // flags are set again for solid heads.
    c.t.StylePointePleine = style;
    c.t.StylePointePleine.fillPaint = true;
    c.t.StylePointePleine.strokePaint = false;
}

void RecalculeCouleurs(Contexte& c) {
    TrouveAICouleur(c, kCibleContour);
    // This call brings CouleurTexte up to date: MiseAJourStylesOvrettes writes path styles only.
    TrouveAICouleur(c, kCibleTexte);
    MiseAJourStylesOvrettes(c);
}

RVB16 CMJNenRVB(ai::Real c, ai::Real m, ai::Real y, ai::Real k) {
    // Black takes its share first and each ink is scaled to what is left. With c = 0.5 and k =
    // 0.2: 0.5 * 0.8 + 0.2 = 0.6, so red is 0.4 * 65535 = 26214.
    const ai::Real blanc = 1.0f - k;
    return {(1.0f - (c * blanc + k)) * 65535.0f, (1.0f - (m * blanc + k)) * 65535.0f,
            (1.0f - (y * blanc + k)) * 65535.0f};
}

ui::Color ApercuCouleur(const Parametres& p, int cible, bool provisoire, double alpha) {
    const Valeurs v = Lit(p, cible, provisoire);
    switch (v.type) {
    case kTypeGris:
        // Percent of black becomes lightness: 30 shows as 0.7, 100 as black.
        return ui::Color::gray(1 - v.canal[kGris] * 0.01, alpha);
    case kTypeRVB:
        return {v.canal[kRouge] / 255, v.canal[kVert] / 255, v.canal[kBleu] / 255, alpha};
    case kTypeCMJN: {
        const RVB16 rvb = CMJNenRVB(F(v.canal[kCyan] * 0.01), F(v.canal[kMagenta] * 0.01),
                                    F(v.canal[kJaune] * 0.01), F(v.canal[kNoir] * 0.01));
        // Back from 0 … 65535 to the 0 … 1 that the RGB branch also gives.
        return {rvb.rouge / 65535.0, rvb.vert / 65535.0, rvb.bleu / 65535.0, alpha};
    }
    default:
        return {0, 0, 0, alpha};
    }
}
