/*
 * Rebuilds the leaders' paths and runs the drawing pass in a fixed order: stroke widths, leader,
 * end mark, text, frame. The leader steps share state through c.t: the first oblique leader leaves
 * its end in FinHampe for the others, so it has to be drawn before them. Horizontal and vertical
 * leaders meet at the cursor instead, where one of them, the carrier, runs the whole way and the
 * others stop at its line. Depart gives both the start of such a leader and the angle of its mark,
 * which keeps the two aligned.
 */
#include "Source/OvrettesTraces.h"

#include "Source/OvrettesCadres.h"
#include "Source/OvrettesPointes.h"
#include "Source/OvrettesTexte.h"
#include "Source/Utilitaires.h"

#include <cmath>

namespace {

// A polyline point: both handles on the anchor.
ai::PathSegment Sommet(ai::RealPoint p) {
    return {p, p, p, true};
}

// The common start of every leader step: false when the path is gone.
bool PrepareHampe(const Contexte& c, ai::ArtHandle handle) {
    if (!c.s.sAIArt->ValidArt(handle, true))
        return false;
    // Applied at each redraw, which is how a width written by MetEpaisseurs reaches a leader that
    // already exists.
    c.s.sAIPathStyle->SetPathStyle(handle, c.t.StyleHampe);
    return true;
}

ai::Err EcritSommets(const Contexte& c, ai::ArtHandle handle,
                     std::initializer_list<ai::RealPoint> points) {
    // Room for the longest leader, start, elbow and end; a longer list would need a larger array.
    ai::PathSegment segs[3];
    ai::int16 n = 0;
    for (ai::RealPoint p : points)
        segs[n++] = Sommet(p);
    // The count is set first, so that a leader going from three points to two drops its old last
    // one.
    c.s.sAIPath->SetPathSegmentCount(handle, n);
    return c.s.sAIPath->SetPathSegments(handle, 0, n, segs);
}

bool HampeValide(const Contexte& c, ai::int8 ch) {
    // Bounds both indexes into Clic: ch itself, and the last click at the count minus one. It does
    // not check that ch is below the count.
    return ch >= 0 && ch < kMaxHampes && c.g.NombrePointesMultiples >= 1 &&
           c.g.NombrePointesMultiples <= kMaxHampes;
}

} // namespace

ai::Real DecalageDebutHampe(const Contexte& c) {
    // Only the length of the segment counts, not its direction: for (3, 4) at a zoom of 200 the
    // distance is 2 × 5 = 10.
    const double x = c.p.DebutTraitSegment.h, y = c.p.DebutTraitSegment.v;
    return static_cast<ai::Real>(c.p.Zoom * 0.01 * std::sqrt(x * x + y * y));
}

void MetEpaisseurs(Contexte& c) {
    c.t.StyleHampe.stroke.width = static_cast<ai::Real>(c.p.Epaisseur);
    c.t.StyleOvrette.stroke.width = static_cast<ai::Real>(c.p.Epaisseur);
}

DepartHampe Depart(const Contexte& c, ai::RealPoint pointe, ai::RealPoint vers) {
    const ai::Real d = DecalageDebutHampe(c);
    switch (c.p.TypeHampes) {
    case 0: {
        const ai::Real a = AngleDegres(c, pointe, vers);
        return {Polaire(c, pointe, d, a), a};
    }
    case 1: {
        // An end exactly above or below the tip counts as being on the left.
        const ai::Real a = vers.h > pointe.h ? 0 : 180;
        return {Polaire(c, pointe, d, a), a};
    }
    case 2:
        // Level with the tip counts as below: the offset goes down.
        if (vers.v > pointe.v)
            return {{pointe.h, pointe.v + d}, 90};
        return {{pointe.h, pointe.v - d}, -90};
    default:
        return {pointe, 0};
    }
}

ai::Err TraceHampeNormale(Contexte& c, ai::int8 ch, ai::ArtHandle* handle) {
    if (!HampeValide(c, ch) || !PrepareHampe(c, *handle))
        return ai::kNoErr;
    const ai::Real a = c.p.AngleHampe[ch];
    const ai::RealPoint clic = c.g.Clic[ch];
    c.t.DebutHampe = Polaire(c, clic, DecalageDebutHampe(c), a);
    const ai::RealPoint debut = c.t.DebutHampe;

    // The other oblique leaders go straight to the end left by leader 0, with no attach of their
    // own.
    if (ch != 0)
        return EcritSommets(c, *handle, {debut, c.t.FinHampe});

    // The length is counted from the click, so a length of 40 with a start offset of 10 leaves 30
    // points of visible line.
    const ai::RealPoint e = Polaire(c, clic, c.p.LongueurHampe[ch], a);
    const double attache = c.p.LongueurAttache;
    c.t.FinHampe = e;
    if (a == 0 || a == 180 || a == 360) {
        // The attach continues the horizontal leader in one straight stroke.
        const ai::Real h = static_cast<ai::Real>(a == 180 ? e.h - attache : e.h + attache);
        return EcritSommets(c, *handle, {debut, {h, e.v}});
    }
    if (attache == 0 && (a == 90 || a == 270))
        return EcritSommets(c, *handle, {debut, e});
    // The attach runs left only strictly between 90 and 270 degrees. With e.h 100 and an attach of
    // 15, the last point is at 85 for 120° and at 115 for 60°; a negative attach swaps the sides.
    const bool versLaGauche = a > 90 && a < 270;
    const ai::Real h = static_cast<ai::Real>(versLaGauche ? e.h - attache : e.h + attache);
    return EcritSommets(c, *handle, {debut, e, {h, e.v}});
}

ai::Err TraceHampeVerticale(Contexte& c, ai::int8 ch, ai::ArtHandle* handle) {
    if (!HampeValide(c, ch) || !PrepareHampe(c, *handle))
        return ai::kNoErr;
    const int n = c.g.NombrePointesMultiples;
    const ai::RealPoint p = c.g.PositionCurseur;
    const ai::RealPoint premier = c.g.Clic[0], dernier = c.g.Clic[n - 1];

    int porteur, dessine = ch;
    // Of the first and last clicks, the carrier is the leftmost when FlagOrientation is set and
    // the rightmost otherwise. With clicks at 10, 20 and 30 it is leader 0 in the first case and
    // leader 2 in the second.
    if (c.g.FlagOrientation) {
        porteur = dernier.h > premier.h ? 0 : n - 1;
    } else if (premier.h > dernier.h) {
        // Reversed order, so that the carrier is drawn by the last path.
        porteur = 0;
        // With three leaders, paths 0, 1 and 2 draw clicks 2, 1 and 0.
        dessine = n - 1 - ch;
    } else {
        porteur = n - 1;
    }
    // HampeValide lets ch reach past the number of clicks, and the reversed order then turns
    // negative.
    if (dessine < 0 || dessine >= n)
        return ai::kNoErr;

    const ai::RealPoint clic = c.g.Clic[dessine];
    const ai::RealPoint debut = Depart(c, clic, p).debut;
    const ai::RealPoint coude = {clic.h, p.v};
    if (dessine == porteur)
        return EcritSommets(c, *handle, {debut, coude, p});
    return EcritSommets(c, *handle, {debut, coude});
}

ai::Err TraceHampeHorizontale(Contexte& c, ai::int8 ch, ai::ArtHandle* handle) {
    if (!HampeValide(c, ch) || !PrepareHampe(c, *handle))
        return ai::kNoErr;
    const int n = c.g.NombrePointesMultiples;
    // The carrier's path is start, elbow, cursor, so its segment 1 is the elbow the other leaders
    // look up below.
    const int porteur = c.g.FlagOrientation ? n - 1 : 0;
    const ai::RealPoint p = c.g.PositionCurseur;
    const ai::RealPoint clic = c.g.Clic[ch];

    c.t.DebutHampe = Depart(c, clic, p).debut;
    const ai::RealPoint debut = c.t.DebutHampe;
    if (ch == porteur)
        return EcritSommets(c, *handle, {debut, {p.h, debut.v}, p});

    // Follow the carrier's elbow as its path stands now. A carrier not drawn
    // yet (a fresh path) has no elbow: its elbow will lie on the cursor's
    // vertical, so that is where this leader ends too.
    ai::PathSegment coude = Sommet(p);
    c.s.sAIPath->GetPathSegments(c.t.AHHampe[porteur], 1, 1, &coude);
    // Only the elbow's horizontal position is taken; the leader keeps its own height.
    return EcritSommets(c, *handle, {debut, {coude.p.h, debut.v}});
}

ai::Err TraceFleche(Contexte& c, ai::int8 ch, ai::RealPoint tip, ai::Real angle,
                    ai::uint8 withText) {
    // Has to come before the leader steps, which copy StyleHampe onto the path.
    MetEpaisseurs(c);
    if (ch < 0 || ch >= kMaxHampes)
        return ai::kNoErr;

    const int type = c.p.TypeHampes;
    switch (type) {
    case 0:
        TraceHampeNormale(c, ch, &c.t.AHHampe[ch]);
        break;
    case 1:
        TraceHampeHorizontale(c, ch, &c.t.AHHampe[ch]);
        break;
    case 2:
        TraceHampeVerticale(c, ch, &c.t.AHHampe[ch]);
        break;
    default:
        break;
    }

    if (c.p.Zoom != 0 && type >= 0 && type <= 2) {
        // The caller's angle serves oblique leaders only; the other kinds take the direction their
        // leader was drawn in.
        const ai::Real a = type == 0 ? angle : Depart(c, c.g.Clic[ch], c.g.PositionCurseur).angle;
        TraceFlecheOuPoint(c, ch, tip, a);
    }
    return TraceTexteEtOvrette(c, withText);
}

ai::Err TraceTexteEtOvrette(Contexte& c, ai::uint8 withText) {
    // Placing the text refreshes its measures before the frame step runs, and a failure here does
    // not stop the frame.
    TraceTexte(c, withText);
    switch (c.p.TypeHampes) {
    case 0:
        return TraceOvretteClassique(c);
    case 1:
        return TraceOvretteHorizontale(c);
    case 2:
        return TraceOvretteVerticale(c);
    default:
        return ai::kNoErr;
    }
}
