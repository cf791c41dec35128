#include "Source/OvrettesOutil.h"

#include "Source/OvrettesGroupes.h"
#include "Source/OvrettesMenu.h"
#include "Source/OvrettesPointes.h"
#include "Source/OvrettesSelection.h"
#include "Source/OvrettesTraces.h"
#include "Source/RecuperationTraces.h"
#include "Source/TexteAuto.h"
#include "Source/Utilitaires.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double kMmEnPoints = 72.0 / 25.4;

bool Tient(const ai::ToolMessage& m, ai::int32 touche) {
    return (m.modifiers & touche) != 0;
}

int Hampes(const Contexte& c) {
    return std::clamp<int>(c.g.NombrePointesMultiples, 0, kMaxHampes);
}

void Trace(Contexte& c, int i, ai::uint8 avecTexte) {
    TraceFleche(c, static_cast<ai::int8>(i), c.g.Clic[i], c.p.AngleHampe[i], avecTexte);
}

// A leader of a modified label: its mark is drawn in the current kind, so
// its tag must say that kind for the next read-back to find the tip.
void Retrace(Contexte& c, int i, ai::uint8 avecTexte) {
    Trace(c, i, avecTexte);
    ActualiseTag(c, i);
}

ai::Err PremierAppui(Contexte& c) {
    EtatGeste& g = c.g;
    g.AncienClic = g.Clic[0];
    g.FlagSurSegment = false;
    if (c.survol.SurSegment) {
        g.MilieuSegment = {(c.survol.Provis.h + c.survol.Provis2.h) / 2,
                           (c.survol.Provis.v + c.survol.Provis2.v) / 2};
        g.FlagSurSegment = true;
    }
    if (ai::Err e = CreationGroupes(c))
        return e;
    c.s.sAITextFrame->NewPointText(ai::PaintOrder::InsideOnTop, c.t.AHGroupe,
                                   ai::TextOrientation::Horizontal, {}, &c.t.AHTexte);
    // A label without frame must not keep the previous label's frame as its own.
    c.t.AHOvrette = nullptr;
    if (c.p.NumeroOvr != 0)
        CreationTraceOvrette(c);
    return ai::kNoErr;
}

// Every leader's common end moves with the cursor.
void GlisseToutesHampes(Contexte& c, ai::RealPoint curseur) {
    for (int i = 0; i < Hampes(c); ++i) {
        c.p.LongueurHampe[i] = c.s.sAIRealMath->PointLength(c.g.Clic[i], curseur);
        c.p.AngleHampe[i] = AngleDegres(c, c.g.Clic[i], curseur);
        Retrace(c, i, 0);
    }
}

// The tip of leader NumHampeAMod moves with the cursor, and nothing else of
// the label: the leader keeps its elbow's place across the label (its
// height for a horizontal leader, its level for a vertical one) and the
// carrier its stroke to the label; the text and the frame are placed again
// where they were, with the label's own side and attach.
void GlisseUneHampe(Contexte& c, ai::RealPoint curseur) {
    EtatGeste& g = c.g;
    const int k = g.NumHampeAMod;
    const ai::int32 type = c.p.TypeHampes;
    if (k < 0 || k >= Hampes(c) || type < 0 || type > 2)
        return;
    const ai::ArtHandle hampe = c.t.AHHampe[k];
    std::vector<ai::PathSegment> segments = SegmentsDuChemin(c, hampe);
    if (segments.size() < 2)
        return;
    MetEpaisseurs(c);
    // Without frame or attach the text continues leader 0's line (Q, the
    // margin beyond its elbow): it stays on that point.
    const bool texteDansLaLigne =
        type == 0 && k == 0 && (c.p.NumeroOvr < 1 || c.p.NumeroOvr > 4) && AttacheDessinee(c) == 0;
    const ai::RealPoint q =
        Polaire(c, g.Clic[0], c.p.LongueurHampe[0] + static_cast<ai::Real>(c.p.MargeHoriz),
                c.p.AngleHampe[0]);
    ai::RealPoint& coude = segments[1].p;
    const DepartHampe depart = Depart(c, curseur, coude);
    if (type == 1)
        coude.v = depart.debut.v;
    else if (type == 2)
        coude.h = curseur.h;
    segments[0].p = depart.debut;
    // The leader's own angle and length from its new tip; an oblique leader
    // 0 keeps the label's angle, which gives the side of the frame.
    if (type != 0 || k != 0) {
        c.p.AngleHampe[k] = type == 0 ? depart.angle : type == 1 ? 0.f : 90.f;
        c.p.LongueurHampe[k] = type == 0   ? c.s.sAIRealMath->PointLength(curseur, coude)
                               : type == 1 ? std::abs(coude.h - curseur.h)
                                           : std::abs(coude.v - curseur.v);
    }
    for (ai::PathSegment& s : segments)
        s.in = s.out = s.p;
    g.Clic[k] = curseur;
    const auto n = static_cast<ai::int16>(segments.size());
    c.s.sAIPathStyle->SetPathStyle(hampe, c.t.StyleHampe);
    c.s.sAIPath->SetPathSegmentCount(hampe, n);
    c.s.sAIPath->SetPathSegments(hampe, 0, n, segments.data());
    if (c.p.Zoom != 0) {
        TraceFlecheOuPoint(c, static_cast<ai::int8>(k), curseur, depart.angle);
        ActualiseTag(c, k);
    }
    if (type == 0)
        c.p.LongueurAttache = AttacheDessinee(c);
    if (texteDansLaLigne) {
        c.p.AngleHampe[0] = AngleDegres(c, curseur, q);
        c.p.LongueurHampe[0] =
            c.s.sAIRealMath->PointLength(curseur, q) - static_cast<ai::Real>(c.p.MargeHoriz);
    }
    TraceTexteEtOvrette(c, 0);
}

// The side of the frame, for horizontal and vertical leaders.
void Orientation(Contexte& c, ai::RealPoint curseur) {
    EtatGeste& g = c.g;
    const ai::RealPoint dernier = g.Clic[Hampes(c) - 1], premier = g.Clic[0];
    if (c.p.TypeHampes == 1)
        g.FlagOrientation = dernier.v > premier.v ? curseur.v < dernier.v : curseur.v > dernier.v;
    else if (c.p.TypeHampes == 2)
        g.FlagOrientation = dernier.h > premier.h ? curseur.h > dernier.h : curseur.h >= dernier.h;
}

// Command held: the text follows the cursor, nothing is redrawn.
void DeplaceTexte(Contexte& c, ai::RealPoint curseur) {
    ai::RealPoint ancre;
    if (!c.s.sAIArt->ValidArt(c.t.AHTexte, true) ||
        c.s.sAITextFrame->GetPointTextAnchor(c.t.AHTexte, &ancre) != ai::kNoErr)
        return;
    ai::RealMatrix m;
    c.s.sAIRealMath->SetMatrixTranslate(&m, curseur.h - ancre.h, curseur.v - ancre.v);
    c.s.sAITransformArt->TransformArt(c.t.AHTexte, m, 1, ai::kTransformObjects);
}

void GlisseCreation(Contexte& c, const ai::ToolMessage& message) {
    EtatGeste& g = c.g;
    const ai::RealPoint curseur = message.cursor;
    const ai::int32 type = c.p.TypeHampes;
    Orientation(c, curseur);
    if (Tient(message, ai::kModifierCommand)) {
        DeplaceTexte(c, curseur);
        return;
    }
    const bool inverse = Tient(message, ai::kModifierControl) && type == 0;
    c.p.LongueurAttache = inverse ? -g.LongueurAttacheEnCours : g.LongueurAttacheEnCours;
    g.Clic[0] =
        Tient(message, ai::kModifierOption) && g.FlagSurSegment ? g.MilieuSegment : g.AncienClic;
    for (int i = 0; i < Hampes(c); ++i) {
        if (type == 2) {
            c.p.AngleHampe[i] = 90;
            c.p.LongueurHampe[i] = std::abs(g.Clic[i].v - curseur.v);
        } else if (type == 1) {
            c.p.AngleHampe[i] = 0;
            c.p.LongueurHampe[i] = std::abs(g.Clic[i].h - curseur.h);
        } else {
            c.p.AngleHampe[i] = AngleDegres(c, g.Clic[i], g.PositionCurseur);
            if (i == 0 && Tient(message, ai::kModifierShift)) {
                // Every later leader aims at the constrained end.
                c.p.AngleHampe[0] = c.s.sAIRealMath->AlignToMultiple(c.p.AngleHampe[0], 45, false);
                const ai::Real d = c.s.sAIRealMath->PointLength(g.Clic[0], g.PositionCurseur);
                g.PositionCurseur = Polaire(c, g.Clic[0], d, c.p.AngleHampe[0]);
            }
            c.p.LongueurHampe[i] = c.s.sAIRealMath->PointLength(g.Clic[i], g.PositionCurseur);
        }
        Trace(c, i, 1);
    }
    if (type == 0)
        Texte(c.c.GzoneAngleHampe, TexteNombre(c.p.AngleHampe[0], " °", c.p.VirguleOuPoint));
    Texte(c.c.GzoneLongueurHampe,
          TexteNombre(c.p.LongueurHampe[0] / kPointsParMm, " mm", c.p.VirguleOuPoint));
}

// A long press without drag: the first leader takes the panel's length and
// angle, every other leader aims at its end, and the label is drawn so.
void AppuiLong(Contexte& c) {
    EtatGeste& g = c.g;
    g.PointesMultiplesTerminees = true;
    if (c.c.GzoneLongueurHampe)
        c.p.LongueurHampe[0] = LitNombre(c.c.GzoneLongueurHampe->stringValue()) * kPointsParMm;
    if (c.p.SonDefaut)
        Sonorise(c, kSonAppuiLong);
    if (c.c.GzoneAngleHampe)
        c.p.AngleHampe[0] = NombreEnDebut(c.c.GzoneAngleHampe->stringValue());
    const ai::RealPoint fin = Polaire(c, g.Clic[0], c.p.LongueurHampe[0], c.p.AngleHampe[0]);
    for (int i = 0; i < Hampes(c); ++i) {
        c.p.AngleHampe[i] = AngleDegres(c, g.Clic[i], fin);
        c.p.LongueurHampe[i] = c.s.sAIRealMath->PointLength(g.Clic[i], fin);
    }
    g.PositionCurseur = fin;
    for (int i = 0; i < Hampes(c); ++i)
        Trace(c, i, 1);
}

} // namespace

ai::Err OutilAppui(Contexte& c, const ai::ToolMessage& message) {
    EtatGeste& g = c.g;
    g.DateInitiale = Maintenant(c);
    g.ModifierTraces = false;
    g.ModifierToutesHampes = false;
    g.GlissementFait = false;
    const double attacheMm =
        c.c.GzoneAttache ? LitNombre(c.c.GzoneAttache->stringValue()) : c.p.LongueurAttacheDefaut;
    c.p.LongueurAttache = attacheMm * kMmEnPoints;
    g.LongueurAttacheEnCours = c.p.LongueurAttache;

    // A label whose group is gone (the host's undo took it away, another
    // document was opened) collects no more tips: the press starts a new one.
    if (g.PointesMultiplesTerminees ||
        (g.NombrePointesMultiples > 0 && !c.s.sAIArt->ValidArt(c.t.AHGroupe, true))) {
        g.NombrePointesMultiples = 0;
        g.PointesMultiplesTerminees = false;
    }
    if (Tient(message, ai::kModifierOption)) {
        MontreCachePanneau(c);
        return ai::kNoErr;
    }
    if (Tient(message, ai::kModifierShift)) {
        AbandonneOvrette(c);
        c.p.NumeroOvr = c.p.NumeroOvr >= 0 && c.p.NumeroOvr < 4 ? c.p.NumeroOvr + 1 : 0;
        g.PointesMultiplesTerminees = true;
        ActivationBoutonsOvrettes(c);
        return ai::kNoErr;
    }

    ai::HitRef hit = nullptr;
    const ai::Err e = c.s.sAIHitTest->HitTest(nullptr, message.cursor,
                                              static_cast<ai::Real>(c.p.DistanceMagnetisme),
                                              ai::kAllHitRequest, &hit);
    struct Liberation {
        const ai::HitTestSuite* suite;
        ai::HitRef hit;
        ~Liberation() {
            if (hit)
                suite->ReleaseHitRef(hit);
        }
    } liberation{c.s.sAIHitTest, hit};
    if (e)
        return e;

    if (c.survol.SurModif) {
        AbandonneOvrette(c);
        g.CalculerFuturTexte = false;
        RecuperationTraces(c, hit, message); // sets ModifierTraces once the label is read
        return ai::kNoErr;
    }

    const int n = g.NombrePointesMultiples;
    if (n >= kMaxHampes)
        return ai::kNoErr;
    g.Clic[n] = c.s.sAIHitTest->GetHitPoint(hit);
    if (n == 0) {
        g.NombreHampesTracees = 0;
        if (PremierAppui(c) != ai::kNoErr)
            return ai::kNoErr; // refused (locked layer, already told) or failed: nothing more
    }
    CreationHampe(c, n);
    g.PositionCurseur = message.cursor;
    ++g.NombrePointesMultiples;
    if (c.p.SonDefaut)
        Sonorise(c, n == 0 ? kSonPremiereHampe : kSonHampeSuivante);
    return ai::kNoErr;
}

void AbandonneOvrette(Contexte& c) {
    EtatGeste& g = c.g;
    if (g.PointesMultiplesTerminees)
        return;
    g.PointesMultiplesTerminees = true;
    const int n = Hampes(c);
    // No tip yet (a refused or an Option press): the handles are still the
    // previous label's.
    if (n == 0)
        return;
    const int traces = std::clamp<int>(g.NombreHampesTracees, 0, n);
    if (traces == 0) {
        // Everything the presses made, and nothing the user has seen.
        DetruitTrace(c, c.t.AHGroupe);
        g.NombrePointesMultiples = 0;
        return;
    }
    for (int i = traces; i < n; ++i) {
        DetruitTrace(c, c.t.AHHampe[i]);
        DetruitTrace(c, c.t.AHBout[i]);
    }
    g.NombrePointesMultiples = static_cast<ai::int8>(traces);
}

ai::Err OutilGlisse(Contexte& c, const ai::ToolMessage& message) {
    EtatGeste& g = c.g;
    if (Ecoule(c, g.DateInitiale) < kDelaiGlissement)
        return ai::kNoErr;
    g.PointesMultiplesTerminees = true;
    g.GlissementFait = true;
    c.survol.PosTexteAnno = message.cursor;
    // Moving one tip keeps the label's end and side as the read-back found them.
    if (!g.ModifierTraces || g.ModifierToutesHampes) {
        g.PositionCurseur = message.cursor;
        g.FlagOrientation = false;
    }
    if (g.ModifierTraces) {
        if (g.ModifierToutesHampes)
            GlisseToutesHampes(c, message.cursor);
        else
            GlisseUneHampe(c, message.cursor);
    } else if (Hampes(c) > 0) {
        GlisseCreation(c, message);
    }
    return ai::kNoErr;
}

ai::Err OutilRelache(Contexte& c, const ai::ToolMessage& message) {
    EtatGeste& g = c.g;
    if (Hampes(c) == 0)
        return ai::kNoErr; // no label was made by this gesture
    // Only a press that did not move is a long press: a slow drag keeps the
    // label it drew.
    if (!g.ModifierTraces && !g.GlissementFait && c.p.TypeHampes == 0 &&
        Ecoule(c, g.DateInitiale) > kDelaiAppuiLong)
        AppuiLong(c);
    if (!(g.CalculerFuturTexte && g.PointesMultiplesTerminees && c.p.FlagAuto))
        return ai::kNoErr;
    const ai::Err e = AfficheProchainTexteAuto(c, message);
    c.p.LongueurAttache = g.LongueurAttacheEnCours;
    return e;
}
