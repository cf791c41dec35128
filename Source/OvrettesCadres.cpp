#include "Source/OvrettesCadres.h"

#include "Source/Utilitaires.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

namespace {

using ai::PathSegment;
using ai::Real;
using ai::RealPoint;

// 2/√3: how much shorter than its base a trapezoid's top is, per unit of height.
constexpr double kDeuxSurRacine3 = 1.154700538379252;

// Handle length of a quarter circle of radius 1 drawn as one cubic.
constexpr Real kTangente = 0.5522847771644592f;

PathSegment Sommet(RealPoint p) {
    return {p, p, p, true};
}

// Writes the closed outline `segs` into the frame path, then moves it by
// `deplacement` when one is given. The outline is complete: the count is set
// before the points, so nothing of the previous one survives.
ai::Err EcritCadre(const Contexte& c, std::span<const PathSegment> segs, bool arreterSurErreur,
                   std::optional<RealPoint> deplacement) {
    const ai::ArtHandle art = c.t.AHOvrette;
    if (!c.s.sAIArt->ValidArt(art, true))
        return ai::kNoErr;
    ai::Err dernier = ai::kNoErr;
    auto arrete = [&](ai::Err e) {
        dernier = e;
        return arreterSurErreur && e != ai::kNoErr;
    };
    const auto n = static_cast<ai::int16>(segs.size());
    if (arrete(c.s.sAIPathStyle->SetPathStyle(art, c.t.StyleOvrette)) ||
        arrete(c.s.sAIPath->SetPathClosed(art, true)) ||
        arrete(c.s.sAIPath->SetPathSegmentCount(art, n)) ||
        arrete(c.s.sAIPath->SetPathSegments(art, 0, n, segs.data())) || !deplacement)
        return dernier;
    ai::RealMatrix m;
    c.s.sAIRealMath->SetMatrixTranslate(&m, deplacement->h, deplacement->v);
    return c.s.sAITransformArt->TransformArt(art, m, 1, ai::kTransformObjects);
}

// The next quarter of the custom outline, counter-clockwise: `quart`
// mirrored across an axis (h negated when `miroirH`, else v) and walked
// backwards, so that each point's handles change roles.
std::vector<PathSegment> QuartSuivant(const std::vector<PathSegment>& quart, bool miroirH) {
    auto miroir = [miroirH](RealPoint p) {
        return miroirH ? RealPoint{-p.h, p.v} : RealPoint{p.h, -p.v};
    };
    std::vector<PathSegment> suivant;
    for (auto it = quart.rbegin(); it != quart.rend(); ++it)
        suivant.push_back({miroir(it->p), miroir(it->out), miroir(it->in), it->corner});
    return suivant;
}

// The frame of the current kind around (cx, cy), the trapezoid's middle at
// mid-height there; nothing for kind 0 and unknown kinds.
std::optional<ai::Err> Cadre(Contexte& c, double cx, double cy) {
    const double l = c.t.LongueurOvrette, h = c.t.HauteurOvrette;
    switch (c.p.NumeroOvr) {
    case 1:
        if (c.p.Radius == 0)
            return TraceRectangle(c, F(l), F(h), F(cx), F(cy));
        return TraceRectangleArrondi(c, F(l), F(h), F(c.p.Radius), F(cx), F(cy));
    case 2:
        return TraceEllipse(c, F(l / 2), F(h / 2), F(cx), F(cy));
    case 3:
        return TraceTrapeze(c, F(l), F(h), {F(cx - l / 2 + 0.5 * h / kRacine3), F(cy)});
    case 4:
        return TraceEditable(c, F(l / 2), F(h / 2), F(cx), F(cy));
    default:
        return std::nullopt;
    }
}

// Every placement step first makes sure the frame path is still there.
bool CadrePresent(const Contexte& c) {
    return c.s.sAIArt->ValidArt(c.t.AHOvrette, true);
}

} // namespace

ai::Err TraceRectangle(Contexte& c, Real width, Real height, Real cx, Real cy) {
    const Real a = std::fabs(width / 2), b = std::fabs(height / 2);
    const PathSegment segs[] = {Sommet({-a, b}), Sommet({a, b}), Sommet({a, -b}), Sommet({-a, -b})};
    return EcritCadre(c, segs, true, RealPoint{cx, cy});
}

ai::Err TraceRectangleArrondi(Contexte& c, Real width, Real height, Real radius, Real cx, Real cy) {
    const Real a = std::fabs(width / 2), b = std::fabs(height / 2), r = std::fabs(radius);
    const Real A = std::max(r, a), B = std::max(r, b), k = kTangente * r;
    // Clockwise from the top of the left side; each corner's arc runs from an
    // even anchor to the next odd one.
    const RealPoint p[8] = {{-A, B - r}, {r - A, B},  {A - r, B},  {A, B - r},
                            {A, r - B},  {A - r, -B}, {r - A, -B}, {-A, r - B}};
    // Convex arcs leave each anchor along its side; concave ones square to it.
    const RealPoint convexe[8] = {{-A, B - r + k}, {r - A - k, B}, {A - r + k, B},
                                  {A, B - r + k},  {A, r - B - k}, {A - r + k, -B},
                                  {r - A - k, -B}, {-A, r - B - k}};
    const RealPoint concave[8] = {{-A + k, B - r}, {r - A, B - k}, {A - r, B - k},
                                  {A - k, B - r},  {A - k, r - B}, {A - r, -B + k},
                                  {r - A, -B + k}, {-A + k, r - B}};
    PathSegment segs[8];
    for (int i = 0; i < 8; ++i) {
        const RealPoint coin = radius > 0 ? convexe[i] : concave[i];
        segs[i] = i % 2 == 0 ? PathSegment{p[i], p[i], coin, false}
                             : PathSegment{p[i], coin, p[i], false};
    }
    return EcritCadre(c, segs, true, RealPoint{cx, cy});
}

ai::Err TraceEllipse(Contexte& c, Real rh, Real rv, Real cx, Real cy) {
    const Real a = rh, b = rv, ka = kTangente * a, kb = kTangente * b;
    const PathSegment segs[] = {
        {{-a, 0}, {-a, -kb}, {-a, kb}, false},
        {{0, b}, {-ka, b}, {ka, b}, false},
        {{a, 0}, {a, kb}, {a, -kb}, false},
        {{0, -b}, {ka, -b}, {-ka, -b}, false},
    };
    return EcritCadre(c, segs, false, RealPoint{cx, cy});
}

double LargeurCadre(ai::int32 numeroOvr, double largeur, double hauteur) {
    return numeroOvr == 3 ? std::max(largeur, hauteur * kDeuxSurRacine3) : largeur;
}

ai::Err TraceTrapeze(Contexte& c, Real width, Real height, RealPoint q) {
    const Real s = F(height * kDeuxSurRacine3); // the top is shorter by 2·h/√3
    const Real base = std::max(width, s);
    const Real xa = q.h + 0.25f * s, xc = q.h - 0.25f * s;
    const Real haut = q.v + 0.5f * height, bas = haut - height;
    const PathSegment segs[] = {Sommet({xa, haut}), Sommet({xa + base - s, haut}),
                                Sommet({xc + base, bas}), Sommet({xc, bas})};
    return EcritCadre(c, segs, true, std::nullopt);
}

ai::Err TraceEditable(Contexte& c, Real rh, Real rv, Real cx, Real cy) {
    const Parametres& p = c.p;
    const Real w = std::fabs(rh), h = std::fabs(rv);
    const int n = std::clamp(p.NbPtsArrondiDefaut, 0, kMaxPointsForme);

    // The stored corner is the top-left one, X from the left edge and Y down
    // from the top; its In handle leads to the next point, which is the
    // host's out-handle.
    std::vector<PathSegment> hautGauche;
    for (int i = 0; i < n; ++i)
        hautGauche.push_back({{p.PtsArrondiXDefaut[i] - w, h - p.PtsArrondiYDefaut[i]},
                              {p.PtsArrondiOutHDefaut[i] - w, h - p.PtsArrondiOutVDefaut[i]},
                              {p.PtsArrondiInHDefaut[i] - w, h - p.PtsArrondiInVDefaut[i]},
                              false});
    const std::vector<PathSegment> basGauche = QuartSuivant(hautGauche, false);
    const std::vector<PathSegment> basDroite = QuartSuivant(basGauche, true);
    const std::vector<PathSegment> hautDroite = QuartSuivant(basDroite, false);

    struct Coin {
        const std::vector<PathSegment>& quart;
        bool dessine;
        RealPoint carre;
    };
    const Coin coins[] = {{hautGauche, p.CoinHG, {-w, h}},
                          {basGauche, p.CoinBG, {-w, -h}},
                          {basDroite, p.CoinBD, {w, -h}},
                          {hautDroite, p.CoinHD, {w, h}}};
    std::vector<PathSegment> segs;
    for (const Coin& coin : coins) {
        if (coin.dessine)
            segs.insert(segs.end(), coin.quart.begin(), coin.quart.end());
        else
            segs.push_back(Sommet(coin.carre));
    }
    c.t.NbPtsRectangleArrondi = static_cast<ai::int32>(segs.size());
    return EcritCadre(c, segs, false, RealPoint{cx, cy});
}

ai::Err BoutHampeReference(const Contexte& c, RealPoint* avant, RealPoint* bout) {
    const int i = c.g.FlagOrientation ? c.g.NombrePointesMultiples - 1 : 0;
    if (i < 0 || i >= kMaxHampes)
        return ai::kBadParameterErr;
    const ai::ArtHandle hampe = c.t.AHHampe[i];
    ai::int16 n = 0;
    if (const ai::Err e = c.s.sAIPath->GetPathSegmentCount(hampe, &n))
        return e;
    PathSegment segs[2];
    if (const ai::Err e =
            c.s.sAIPath->GetPathSegments(hampe, static_cast<ai::int16>(n - 2), 2, segs))
        return e;
    *avant = segs[0].p;
    *bout = segs[1].p;
    return ai::kNoErr;
}

int SensHampe(Real angle) {
    return angle <= 90 || angle >= 270 ? 1 : -1;
}

int CoteOblique(double attache, Real angle) {
    const bool droite = SensHampe(angle) > 0;
    return (attache > 0 && droite) || (attache <= 0 && !droite) ? 1 : -1;
}

double DemiLargeurCadre(const Contexte& c) {
    const double demi = c.t.LongueurOvrette / 2;
    return c.p.NumeroOvr == 3 ? demi - 0.5 * c.t.HauteurOvrette / kRacine3 : demi;
}

ai::Err TraceOvretteClassique(Contexte& c) {
    if (!CadrePresent(c))
        return ai::kNoErr;
    RealPoint f, e;
    if (const ai::Err lu = BoutHampeReference(c, &f, &e))
        return lu;
    const int cote = CoteOblique(c.p.LongueurAttache, c.p.AngleHampe[0]);
    return Cadre(c, e.h + cote * DemiLargeurCadre(c), e.v).value_or(ai::kNoErr);
}

ai::Err TraceOvretteVerticale(Contexte& c) {
    if (!CadrePresent(c))
        return ai::kNoErr;
    const RealPoint p = c.g.PositionCurseur;
    const int cote = c.g.FlagOrientation ? 1 : -1;
    return Cadre(c, p.h + cote * DemiLargeurCadre(c), p.v).value_or(ai::kNoErr);
}

ai::Err TraceOvretteHorizontale(Contexte& c) {
    if (!CadrePresent(c))
        return ai::kNoErr;
    RealPoint f, e;
    if (const ai::Err lu = BoutHampeReference(c, &f, &e))
        return lu;
    // Above the end when the carrier's last stroke rises to it; centred on it.
    const int sens = e.v > f.v ? 1 : -1;
    return Cadre(c, e.h, e.v + sens * c.t.HauteurOvrette / 2).value_or(ai::kNoErr);
}
