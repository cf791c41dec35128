/*
 * Turns one cursor-tracking message into either a redraw of the label in progress or a hover test
 * and its cursor. SuiviCurseur serves a pending redraw first and returns; otherwise it fills the
 * Info panel, then has Survol write the flags in c.survol and CurseurSurvol read them. The panel
 * must come before Survol, which clears the flags its coordinates depend on. With exactly one of
 * Shift and Option held, Survol is skipped and the flags keep what the last hover test found.
 */
#include "Source/Survol.h"

#include "Source/OvrettesAnnotations.h"
#include "Source/OvrettesTraces.h"
#include "Source/RecuperationTraces.h"
#include "Source/Utilitaires.h"

#include <algorithm>

namespace {

bool Tient(const ai::ToolMessage& m, ai::int32 touche) {
    return (m.modifiers & touche) != 0;
}

// One hit test of anchors and segments at a point; the host's reference is
// released with it.
class Impact {
public:
    // ref_ is already null when the body runs, so a test that stores no reference leaves the
    // destructor nothing to release.
    Impact(const ai::HitTestSuite& suite, ai::RealPoint point, ai::Real tolerance) : s_(suite) {
        erreur_ = s_.HitTest(nullptr, point, tolerance, ai::kSegmentHitRequest, &ref_);
    }
    ~Impact() {
        if (ref_)
            s_.ReleaseHitRef(ref_);
    }
    // A copy would release the same reference a second time.
    Impact(const Impact&) = delete;
    Impact& operator=(const Impact&) = delete;

    ai::Err erreur() const { return erreur_; }
    // The art hit; null on an error or when nothing was hit.
    ai::ArtHandle objet() const {
        return !erreur_ && ref_ && s_.IsHit(ref_) ? s_.GetHitArt(ref_) : nullptr;
    }
    // To be called once objet() has returned a path: these three pass ref_ on without checking it.
    ai::int32 type() const { return s_.GetHitType(ref_); }
    ai::RealPoint point() const { return s_.GetHitPoint(ref_); }
    ai::int16 segment() const { return s_.GetHitSegment(ref_); }

private:
    const ai::HitTestSuite& s_;
    ai::HitRef ref_ = nullptr;
    ai::Err erreur_ = ai::kNoErr;
};

// Both controls on their anchors, exactly.
bool EstDroit(const ai::RealBezier& b) {
    // A handle pulled out along its own line therefore makes a segment count as curved, even if it
    // looks straight.
    return b.p1 == b.p0 && b.p2 == b.p3;
}

// A segment hit on `chemin`: a crossing path within 1 point, else the
// straight or curved curve the host numbered `s`.
ai::Err SurSegmentTouche(Contexte& c, const ai::ToolMessage& message, ai::ArtHandle chemin,
                         ai::int16 s, bool etiquette) {
    ResultatsSurvol& r = c.survol;
    // The closing curve is numbered 0; it is the path's last Bézier.
    if (s == 0)
        if (ai::Err e = c.s.sAIPath->GetPathSegmentCount(chemin, &s))
            return e;
    // Hidden for the second test, so that only another path can answer.
    if (ai::Err e = c.s.sAIArt->SetArtUserAttr(chemin, ai::kArtHidden, ai::kArtHidden))
        return e;
    bool croise = false;
    ai::Err e = ai::kNoErr;
    {
        // The inner block releases this second reference before the path is shown again.
        const Impact second(*c.s.sAIHitTest, message.cursor, kToleranceIntersection);
        e = second.erreur();
        croise = second.objet() && second.type() == ai::kSegmentHit;
    }
    // Done before the test's error is looked at, so that a failed test does not leave the path
    // hidden. A failure here is returned only after the flag has been set.
    const ai::Err retour = c.s.sAIArt->SetArtUserAttr(chemin, ai::kArtHidden, 0);
    if (e)
        return e;
    if (croise) {
        r.SurIntersection = true;
        return retour;
    }
    // Hits number the curves from 1, GetPathBezier from 0. On a closed path of four curves, a hit
    // numbered 0 became 4 above and reads Bézier 3.
    ai::RealBezier b;
    if (ai::Err eb = c.s.sAIPath->GetPathBezier(chemin, static_cast<ai::int16>(s - 1), &b))
        return eb;
    if (!EstDroit(b)) {
        r.SurBezier = true;
    } else if (etiquette) {
        r.SurModif = true;
    } else {
        r.SurSegment = true;
        // The segment's two ends are stored in this case only; the others leave Provis and Provis2
        // as they were.
        r.Provis = b.p0;
        r.Provis2 = b.p3;
    }
    return retour;
}

const char* TexteInfos(const Contexte& c, bool option, bool shift, bool panneauMontre) {
    // With both keys or neither, the two tests fail and the line describes the current frame kind.
    if (option && !shift)
        return panneauMontre ? "Cache le panneau Brenx-Ovrettes."
                             : "Affiche le panneau Brenx-Ovrettes.";
    if (shift && !option)
        return "Forme d'ovrette suivante.";
    switch (c.p.NumeroOvr) {
    case 0:
        return "Pas d'ovrette.";
    case 1:
        if (c.p.Radius > 0)
            return "Ovrette rectangulaire à coins convexes.";
        if (c.p.Radius < 0)
            return "Ovrette rectangulaire à coins concaves.";
        return "Ovrette rectangulaire.";
    case 2:
        return "Ovrette ronde ou ovale.";
    case 3:
        return "Ovrette triangulaire ou trapézoïdale.";
    case 4:
        return "Ovrette de forme éditable.";
    default:
        return "";
    }
}

} // namespace

ai::Err Survol(Contexte& c, const ai::ToolMessage& message) {
    ResultatsSurvol& r = c.survol;
    // SurChemin is not cleared with the flags: after a miss it still holds the last path hit.
    r.SurPoint = r.SurSegment = r.SurBezier = r.SurIntersection = r.SurModif = false;
    r.PosTexteAnno = message.cursor;

    const Impact premier(*c.s.sAIHitTest, message.cursor,
                         static_cast<ai::Real>(c.p.DistanceMagnetisme));
    // Null for a failed test as well as for an empty spot; erreur() separates them, giving 0 for
    // the second.
    const ai::ArtHandle chemin = premier.objet();
    if (!chemin)
        return premier.erreur();
    r.SurChemin = chemin;
    // Only a leader the press can read back claims the label.
    const bool etiquette = EstHampeDeLabel(c, chemin);

    switch (premier.type()) {
    case ai::kAnchorHit:
        // An anchor on a label's leader raises no flag, so CurseurSurvol falls through to the
        // frame or leader kind.
        if (!etiquette) {
            r.SurPoint = true;
            r.SurPointClique = premier.point();
        }
        return ai::kNoErr;
    case ai::kSegmentHit:
        return SurSegmentTouche(c, message, chemin, premier.segment(), etiquette);
    default:
        return ai::kNoErr;
    }
}

ai::Err AfficheInfos(const Contexte& c, const ai::ToolMessage& message, bool option, bool shift) {
    const ai::RealPoint p = c.survol.SurPoint ? c.survol.SurPointClique : message.cursor;
    // A panel the host cannot report on is not shown.
    bool montre = false;
    // Only the text for Option alone depends on the panel's state, so the host is asked only then.
    if (option && !shift && c.s.sAIPanel->IsShown(c.coque.PanneauRef, &montre) != ai::kNoErr)
        montre = false;
    // Same order as kVariablesInfos, whose end marker has no value here.
    const ai::ToolInfoValue valeurs[] = {
        {p.h, {}}, {p.v, {}}, {0, TexteInfos(c, option, shift, montre)}};
    return c.s.sAITool->SetToolInfoVarValues(kVariablesInfos, valeurs);
}

const ui::Cursor* CurseurSurvol(const Contexte& c) {
    // Survol raises at most one of these flags, so the order of the tests does not affect the
    // result.
    const ResultatsSurvol& r = c.survol;
    const Curseurs& k = c.curseurs;
    if (r.SurPoint)
        return k.CurseurPoint;
    if (r.SurSegment)
        return k.CurseurSegment;
    if (r.SurBezier)
        return k.CurseurBezier;
    if (r.SurIntersection)
        return k.CurseurIntersection;
    if (r.SurModif)
        return k.CurseurModifier;
    if (c.g.PointesMultiplesTerminees) {
        switch (c.p.NumeroOvr) {
        case 0:
            return k.CurseurSansOvr;
        case 1:
            if (c.p.Radius > 0)
                return k.CurseurRectRond;
            if (c.p.Radius < 0)
                return k.CurseurRectRondInv;
            return k.CurseurRect;
        case 2:
            return k.CurseurEllipse;
        case 3:
            return k.CurseurTrapeze;
        case 4:
            return k.CurseurEdit;
        default:
            return nullptr;
        }
    }
    switch (c.p.TypeHampes) {
    case 0:
        return k.CurseurHampesObliques;
    case 1:
        return k.CurseurHampesHoriz;
    case 2:
        return k.CurseurHampesVerti;
    default:
        return nullptr;
    }
}

ai::Err SuiviCurseur(Contexte& c, const ai::ToolMessage& message) {
    EtatGeste& g = c.g;
    if (g.DoitRedessiner) {
        // Cleared before the finished-label test, so that a request is used up even when nothing
        // is redrawn and the next message tracks normally.
        g.DoitRedessiner = false;
        // A finished label changes only when the user presses on its leader.
        if (g.PointesMultiplesTerminees)
            return ai::kNoErr;
        // Keeps the index below kMaxHampes; a count of zero or less draws nothing and records 0
        // leaders drawn.
        const int n = std::clamp<int>(g.NombrePointesMultiples, 0, kMaxHampes);
        for (int i = 0; i < n; ++i)
            TraceFleche(c, static_cast<ai::int8>(i), g.Clic[i], c.p.AngleHampe[i], 1);
        g.NombreHampesTracees = static_cast<ai::int8>(n);
        return ai::kNoErr;
    }

    // The code is kept rather than returned at once: the cursor is still updated when the
    // invalidation fails.
    ai::Err e = InvalideVue(c);

    const bool option = Tient(message, ai::kModifierOption);
    const bool shift = Tient(message, ai::kModifierShift);
    // The readout is a convenience: its failure stops nothing.
    AfficheInfos(c, message, option, shift);

    const ui::Cursor* curseur = nullptr;
    if (shift != option) {
        g.CalculerFuturTexte = false;
        curseur = shift ? c.curseurs.CurseurSuivant : c.curseurs.CurseurPointille;
    } else {
        g.CalculerFuturTexte = true;
        const ai::Err survol = Survol(c, message);
        if (e == ai::kNoErr)
            e = survol;
        // Restarted by each message that gets here, whether or not the hover test succeeded.
        g.DateInitiale = Maintenant(c);
        curseur = CurseurSurvol(c);
    }
    // With a null choice the cursor already showing stays.
    if (curseur && c.s.sUICursor)
        c.s.sUICursor->setCursor(*curseur);
    return e;
}
