#include "Source/RecuperationTraces.h"

#include "Source/OvrettesGroupes.h"
#include "Source/OvrettesPointes.h"
#include "Source/OvrettesTraces.h"
#include "Source/Utilitaires.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

ai::ArtType Type(const Contexte& c, ai::ArtHandle art) {
    ai::ArtType type = ai::ArtType::Unknown;
    if (art)
        c.s.sAIArt->GetArtType(art, &type);
    return type;
}

bool Nomme(const Contexte& c, ai::ArtHandle art, const char* nom) {
    std::string n;
    return c.s.sAIArt->GetArtName(art, &n) == ai::kNoErr && n == nom;
}

bool Marque(const Contexte& c, ai::ArtHandle art, const char* tag) {
    std::string valeur;
    return c.s.sAITag->GetTag(art, tag, ai::kTagString, &valeur) == ai::kNoErr;
}

ai::ArtHandle Parent(const Contexte& c, ai::ArtHandle art) {
    ai::ArtHandle parent = nullptr;
    c.s.sAIArt->GetArtParent(art, &parent);
    return parent;
}

ai::ArtHandle Suivant(const Contexte& c, ai::ArtHandle art) {
    ai::ArtHandle suivant = nullptr;
    c.s.sAIArt->GetArtSibling(art, &suivant);
    return suivant;
}

// The group's children from back to front: the order in which they were
// made, each new one on top.
std::vector<ai::ArtHandle> EnfantsDuFond(const Contexte& c, ai::ArtHandle groupe) {
    std::vector<ai::ArtHandle> enfants;
    ai::ArtHandle art = nullptr;
    c.s.sAIArt->GetArtFirstChild(groupe, &art);
    for (; art; art = Suivant(c, art))
        enfants.push_back(art);
    std::reverse(enfants.begin(), enfants.end());
    return enfants;
}

bool Ancre(const Contexte& c, ai::ArtHandle chemin, ai::int16 i, ai::RealPoint* p) {
    ai::PathSegment s;
    if (!chemin || c.s.sAIPath->GetPathSegments(chemin, i, 1, &s) != ai::kNoErr)
        return false;
    *p = s.p;
    return true;
}

// Moves the leader's start onto the tip nearest to it: without its mark a
// leader starts at its tip. (A path of vertical leaders may draw another
// index's tip, so the index does not tell which.)
void DebutSurLaPointe(const Contexte& c, ai::ArtHandle hampe) {
    ai::RealPoint debut;
    const int n = c.g.NombrePointesMultiples;
    if (n == 0 || !Ancre(c, hampe, 0, &debut))
        return;
    const ai::RealMathSuite& math = *c.s.sAIRealMath;
    const ai::RealPoint* pointe =
        std::min_element(c.g.Clic, c.g.Clic + n, [&](ai::RealPoint a, ai::RealPoint b) {
            return math.PointLength(debut, a) < math.PointLength(debut, b);
        });
    const ai::PathSegment segment{*pointe, *pointe, *pointe, true};
    c.s.sAIPath->SetPathSegments(hampe, 0, 1, &segment);
}

// The tip a mark path points at, by its tag; false when the path has not
// the anchors for it (a mark never drawn).
bool PointeDuBout(const Contexte& c, ai::ArtHandle bout, ai::RealPoint* pointe) {
    if (Marque(c, bout, kTagPoint)) {
        ai::RealPoint a, b;
        if (!Ancre(c, bout, 0, &a) || !Ancre(c, bout, 2, &b))
            return false;
        *pointe = {(a.h + b.h) / 2, (a.v + b.v) / 2};
        return true;
    }
    return Ancre(c, bout, Marque(c, bout, kTagFlecheElegante) ? 0 : 1, pointe);
}

// The label around a pressed path: its "Hampes" group, the label group and
// the label's text. False when the path is not a label's leader.
bool Label(const Contexte& c, ai::ArtHandle hampe, ai::ArtHandle* traits, ai::ArtHandle* groupe,
           ai::ArtHandle* texte) {
    if (!hampe || !c.s.sAIArt->ValidArt(hampe, true) || Type(c, hampe) != ai::ArtType::Path ||
        !Marque(c, hampe, kTagHampe))
        return false;
    *traits = Parent(c, hampe);
    if (Type(c, *traits) != ai::ArtType::Group || !Nomme(c, *traits, kNomHampes))
        return false;
    *groupe = Parent(c, *traits);
    *texte = nullptr;
    c.s.sAIArt->GetArtFirstChild(*groupe, texte);
    return Type(c, *groupe) == ai::ArtType::Group && Type(c, *texte) == ai::ArtType::Text;
}

// The frame below the text: kept and named again, removed, or made, by the
// current frame kind.
ai::Err AjusteCadre(Contexte& c) {
    const ai::ArtHandle suivant = Suivant(c, c.t.AHTexte);
    // Never the frame of the label drawn before.
    c.t.AHOvrette = nullptr;
    if (Type(c, suivant) == ai::ArtType::Path) {
        if (c.p.NumeroOvr == 0)
            return c.s.sAIArt->DisposeArt(suivant);
        c.t.AHOvrette = suivant;
        return c.s.sAIArt->SetArtName(suivant, kNomOvrette);
    }
    return c.p.NumeroOvr != 0 ? CreationTraceOvrette(c) : ai::kNoErr;
}

// The leader under the cursor, the frontmost first; the pressed path when
// none reports a segment (the cursor on one of its anchors).
int HampePressee(const Contexte& c, ai::ArtHandle pressee, ai::RealPoint curseur) {
    const int n = c.g.NombrePointesMultiples;
    for (int i = n - 1; i >= 0; --i) {
        ai::HitRef hit = nullptr;
        const ai::Err e = c.s.sAIHitTest->HitTest(c.t.AHHampe[i], curseur,
                                                  static_cast<ai::Real>(c.p.DistanceMagnetisme),
                                                  ai::kSegmentHitRequest, &hit);
        const bool touche = e == ai::kNoErr && c.s.sAIHitTest->GetHitType(hit) == ai::kSegmentHit;
        if (hit)
            c.s.sAIHitTest->ReleaseHitRef(hit);
        if (touche)
            return i;
    }
    for (int i = 0; i < n; ++i)
        if (c.t.AHHampe[i] == pressee)
            return i;
    return 0;
}

// A new "Pointes" group at the bottom of the label, with one mark path per
// leader, stacked as the presses stack them.
ai::Err RefaitPointes(Contexte& c) {
    ai::Err e = c.s.sAIArt->NewArt(ai::ArtType::Group, ai::PaintOrder::InsideOnBottom, c.t.AHGroupe,
                                   &c.t.AHGroupePointes);
    if (e) {
        c.t.AHGroupePointes = nullptr;
        return e;
    }
    e = c.s.sAIArt->SetArtName(c.t.AHGroupePointes, kNomPointes);
    for (int i = 0; i < c.g.NombrePointesMultiples; ++i) {
        e = c.s.sAIArt->NewArt(ai::ArtType::Path, ai::PaintOrder::InsideOnTop, c.t.AHGroupePointes,
                               &c.t.AHBout[i]);
        if (e) {
            c.t.AHBout[i] = nullptr;
            return e;
        }
    }
    PointesParDefaut(c, c.p.NumeroFleche);
    ActualiseTags(c);
    // Drawn at once, each leader starting its mark's length from its tip as
    // the pass starts it, so that the marks the drag does not redraw are
    // not left empty.
    MetEpaisseurs(c);
    for (int i = 0; i < c.g.NombrePointesMultiples; ++i) {
        ai::PathSegment debut;
        ai::RealPoint coude;
        if (!Ancre(c, c.t.AHHampe[i], 1, &coude))
            continue;
        const DepartHampe depart = Depart(c, c.g.Clic[i], coude);
        debut.p = debut.in = debut.out = depart.debut;
        c.s.sAIPath->SetPathSegments(c.t.AHHampe[i], 0, 1, &debut);
        TraceFlecheOuPoint(c, static_cast<ai::int8>(i), c.g.Clic[i], depart.angle);
    }
    return e;
}

// The tips, from the marks when the label has its "Pointes" group, else from
// the leaders' starts; then "Pointes" follows Zoom.
ai::Err AjustePointes(Contexte& c) {
    const int n = c.g.NombrePointesMultiples;
    const ai::ArtHandle suivant = Suivant(c, c.t.AHGroupeTraits);
    const bool existe = Type(c, suivant) == ai::ArtType::Group && Nomme(c, suivant, kNomPointes);
    const std::vector<ai::ArtHandle> bouts =
        existe ? EnfantsDuFond(c, suivant) : std::vector<ai::ArtHandle>{};
    for (int i = 0; i < kMaxHampes; ++i)
        c.t.AHBout[i] = i < n && i < static_cast<int>(bouts.size()) ? bouts[i] : nullptr;
    c.t.AHGroupePointes = existe ? suivant : nullptr;
    for (int i = 0; i < n; ++i)
        if (!c.t.AHBout[i] || !PointeDuBout(c, c.t.AHBout[i], &c.g.Clic[i]))
            Ancre(c, c.t.AHHampe[i], 0, &c.g.Clic[i]);

    if (existe && c.p.Zoom == 0) {
        std::fill(std::begin(c.t.AHBout), std::end(c.t.AHBout), nullptr);
        c.t.AHGroupePointes = nullptr;
        // A leader the drag does not redraw keeps no gap where its mark was,
        // nor loses its tip for the next read-back.
        for (int i = 0; i < n; ++i)
            DebutSurLaPointe(c, c.t.AHHampe[i]);
        return c.s.sAIArt->DisposeArt(suivant);
    }
    if (!existe && c.p.Zoom != 0)
        return RefaitPointes(c);
    return ai::kNoErr;
}

// Vertical leaders may have been drawn in reverse (path i drawing tip
// N−1−i): the paths are put in the order of their tips, so that moving the
// tip of the pressed leader moves its own mark.
void OrdonneHampes(Contexte& c) {
    const int n = c.g.NombrePointesMultiples;
    ai::RealPoint debut;
    if (c.p.TypeHampes != 2 || n < 2 || !Ancre(c, c.t.AHHampe[0], 0, &debut))
        return;
    const ai::RealMathSuite& math = *c.s.sAIRealMath;
    if (math.PointLength(debut, c.g.Clic[n - 1]) < math.PointLength(debut, c.g.Clic[0]))
        std::reverse(c.t.AHHampe, c.t.AHHampe + n);
}

// The end and the side of a label of horizontal or vertical leaders, from
// its carrier (the leader with the stroke to the label), so that the drawing
// pass finds them again when one tip moves; oblique leaders have no side.
void LitBout(Contexte& c) {
    const int n = c.g.NombrePointesMultiples;
    c.g.FlagOrientation = false;
    if (c.p.TypeHampes != 1 && c.p.TypeHampes != 2)
        return;
    for (int porteur : {n - 1, 0}) {
        ai::RealPoint coude, bout;
        if (porteur < 0 || !Ancre(c, c.t.AHHampe[porteur], 1, &coude) ||
            !Ancre(c, c.t.AHHampe[porteur], 2, &bout))
            continue;
        c.g.PositionCurseur = bout;
        if (c.p.TypeHampes == 1) {
            c.g.FlagOrientation = porteur == n - 1 && n > 1;
            return;
        }
        // The frame lies beyond the end of the carrier's stroke; when the
        // stroke has no length, on the text's side.
        ai::RealPoint ancre = bout;
        if (bout.h == coude.h)
            c.s.sAITextFrame->GetPointTextAnchor(c.t.AHTexte, &ancre);
        c.g.FlagOrientation = bout.h != coude.h ? bout.h > coude.h : ancre.h > bout.h;
        return;
    }
}

// Each leader's angle and length from its tip to its elbow, as it was drawn,
// for the parts of the label that a one-leader drag does not recompute.
void LitGeometrie(Contexte& c) {
    const ai::RealMathSuite& math = *c.s.sAIRealMath;
    for (int i = 0; i < c.g.NombrePointesMultiples; ++i) {
        ai::RealPoint coude;
        if (!Ancre(c, c.t.AHHampe[i], 1, &coude))
            continue;
        c.p.AngleHampe[i] = AngleDegres(c, c.g.Clic[i], coude);
        c.p.LongueurHampe[i] = math.PointLength(c.g.Clic[i], coude);
    }
}

} // namespace

ai::Err RecuperationTraces(Contexte& c, ai::HitRef hit, const ai::ToolMessage& message) {
    const ai::ArtHandle pressee = hit ? c.s.sAIHitTest->GetHitArt(hit) : nullptr;
    ai::ArtHandle traits = nullptr, groupe = nullptr, texte = nullptr;
    if (!Label(c, pressee, &traits, &groupe, &texte))
        return ai::kNoErr;
    Traces& t = c.t;
    t.AHGroupe = groupe;
    t.AHTexte = texte;
    t.AHGroupeTraits = traits;
    ai::Err e = AjusteCadre(c);

    const std::vector<ai::ArtHandle> hampes = EnfantsDuFond(c, traits);
    const int n = std::min<int>(static_cast<int>(hampes.size()), kMaxHampes);
    for (int i = 0; i < kMaxHampes; ++i)
        t.AHHampe[i] = i < n ? hampes[i] : nullptr;
    c.g.NombrePointesMultiples = static_cast<ai::int8>(n);

    const int k = HampePressee(c, pressee, message.cursor);
    c.g.NumHampeAMod = static_cast<ai::int8>(k);
    ai::RealPoint pointe, bout;
    c.g.ModifierToutesHampes = Ancre(c, t.AHHampe[k], 0, &pointe) &&
                               Ancre(c, t.AHHampe[k], 1, &bout) &&
                               c.s.sAIRealMath->PointLength(message.cursor, pointe) >
                                   c.s.sAIRealMath->PointLength(message.cursor, bout);

    const ai::Err p = AjustePointes(c);
    OrdonneHampes(c);
    c.g.NumHampeAMod = static_cast<ai::int8>(
        std::find(t.AHHampe, t.AHHampe + n, hampes[static_cast<std::size_t>(k)]) - t.AHHampe);
    LitBout(c);
    LitGeometrie(c);
    // A frame made here is drawn at once around the text, with the label's
    // own attach; the drag goes on with the panel's.
    if (t.AHOvrette && SegmentsDuChemin(c, t.AHOvrette).empty()) {
        const double attache = c.p.LongueurAttache;
        if (c.p.TypeHampes == 0)
            c.p.LongueurAttache = AttacheDessinee(c);
        MetEpaisseurs(c);
        TraceTexteEtOvrette(c, 0);
        c.p.LongueurAttache = attache;
    }
    c.g.ModifierTraces = true;
    c.g.PointesMultiplesTerminees = true;
    return p ? p : e;
}

std::vector<ai::PathSegment> SegmentsDuChemin(const Contexte& c, ai::ArtHandle chemin) {
    ai::int16 n = 0;
    if (c.s.sAIPath->GetPathSegmentCount(chemin, &n) != ai::kNoErr || n <= 0)
        return {};
    std::vector<ai::PathSegment> segments(static_cast<std::size_t>(n));
    if (c.s.sAIPath->GetPathSegments(chemin, 0, n, segments.data()) != ai::kNoErr)
        return {};
    return segments;
}

double AttacheDessinee(const Contexte& c) {
    const std::vector<ai::PathSegment> hampe0 = SegmentsDuChemin(c, c.t.AHHampe[0]);
    if (hampe0.size() >= 3) {
        const double ecart = hampe0[2].p.h - hampe0[1].p.h;
        const ai::Real a = c.p.AngleHampe[0];
        return a > 90 && a < 270 ? -ecart : ecart;
    }
    // Two points: a vertical leader has no attach; along a horizontal one the
    // attach continues the leader and cannot be told from it.
    if (hampe0.size() == 2 &&
        std::abs(hampe0[1].p.v - hampe0[0].p.v) > std::abs(hampe0[1].p.h - hampe0[0].p.h))
        return 0;
    return c.p.LongueurAttache;
}

void ActualiseTag(const Contexte& c, int i) {
    if (i < 0 || i >= kMaxHampes)
        return;
    const ai::ArtHandle bout = c.t.AHBout[i];
    if (!bout || !c.s.sAIArt->ValidArt(bout, true))
        return;
    for (const char* tag : {kTagPoint, kTagFlecheElegante, kTagFlecheTriangle})
        c.s.sAITag->RemoveTag(bout, tag);
    if (const char* tag = TagPointe(c.p))
        c.s.sAITag->SetTag(bout, tag, ai::kTagString, kValeurTag);
}

void ActualiseTags(const Contexte& c) {
    for (int i = 0; i < c.g.NombrePointesMultiples && i < kMaxHampes; ++i)
        ActualiseTag(c, i);
}

bool EstHampeDeLabel(const Contexte& c, ai::ArtHandle chemin) {
    ai::ArtHandle traits = nullptr, groupe = nullptr, texte = nullptr;
    return Label(c, chemin, &traits, &groupe, &texte);
}
