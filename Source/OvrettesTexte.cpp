/*
 * Fills the label's text object and moves it to its place around the leader's end. TraceTexte runs
 * the two halves in order: the content is rewritten first when asked for, because the placement
 * measures the art as it then stands. The measures are kept in c.t, where Cible reads them back to
 * centre the text beside or beyond a leader. The move is a translation from the present anchor to
 * the computed one, so the result does not depend on where the text stood before.
 */
#include "Source/OvrettesTexte.h"

#include "Source/OvrettesCadres.h"
#include "Source/Utilitaires.h"

#include <optional>
#include <string>

namespace {

struct PointD {
    double h = 0;
    double v = 0;
};

// The label's content as the host takes it (UTF-8). Labels hold Mac OS
// Roman text only, so the panel's texts lose what it lacks.
std::string Contenu(const Contexte& c) {
    // Stays empty when free text is chosen but none has been set; the label is then given an empty
    // text.
    std::string macRoman;
    if (c.p.FlagAuto) {
        // The automatic text goes through Mac OS Roman here, the free text already did when it was
        // set, so both lose the same characters.
        c.s.sAIUnicodeString->UnicodeToPlatform(TexteAutomatique(c.c), &macRoman);
    } else if (c.p.PtrTexteLibre) {
        macRoman = *c.p.PtrTexteLibre;
    }
    std::string utf8;
    c.s.sAIUnicodeString->PlatformToUnicode(macRoman, &utf8);
    return utf8;
}

// Beside an oblique leader's end e: the frame's side by the attach, the
// offset along the leader's direction.
PointD ABoutOblique(const Contexte& c, ai::RealPoint e, ai::Real angle) {
    return {e.h + CoteOblique(c.p.LongueurAttache, angle) * DemiLargeurCadre(c) +
                SensHampe(angle) * c.p.DecalageHorizTexteOvrette,
            e.v + c.p.DecalageVertiTexteOvrette};
}

// Where the anchor goes, given the reference leader's last point e and the
// one before it f; none for an unknown leader kind.
std::optional<PointD> Cible(const Contexte& c, ai::RealPoint f, ai::RealPoint e) {
    const double l = c.t.LongueurOvrette, h = c.t.HauteurOvrette;
    const double dh = c.p.DecalageHorizTexteOvrette, dv = c.p.DecalageVertiTexteOvrette;
    const double attache = c.p.LongueurAttache;
    const ai::int32 cadre = c.p.NumeroOvr;
    // Any other frame number is placed as if there were no frame.
    const bool encadre = cadre >= 1 && cadre <= 4;

    switch (c.p.TypeHampes) {
    case 0: {
        const ai::Real a0 = c.p.AngleHampe[0];
        if (encadre || attache != 0)
            return ABoutOblique(c, e, a0);
        // No frame and no attach: the text continues the leader's line.
        ai::RealPoint v, q;
        // Measured from the click, not from e: with length 40, margin 5 and angle 0 the anchor
        // lies 45 points to the right of Clic[0], before the offsets.
        c.s.sAIRealMath->PointPolar(F(c.p.LongueurHampe[0] + c.p.MargeHoriz),
                                    c.s.sAIRealMath->DegreeToRadian(a0), &v);
        c.s.sAIRealMath->AddPoints(c.g.Clic[0], v, &q);
        return PointD{q.h + dh, q.v + dv};
    }
    case 2: {
        const ai::RealPoint p = c.g.PositionCurseur;
        // The side of the cursor the frame is on. A positive horizontal offset pulls the text back
        // towards the cursor: with a half width of 30 and an offset of 4, the anchor is 26 points
        // to the right or to the left.
        const int cote = c.g.FlagOrientation ? 1 : -1;
        if (encadre || attache > 0)
            return PointD{p.h + cote * DemiLargeurCadre(c) - cote * dh, p.v + dv};
        if (attache < 0)
            return ABoutOblique(c, e, 90);
        // The text goes on the side away from the first click, half its width past the end since
        // it is centred; here the offset pushes it further out.
        if (c.g.Clic[0].h > e.h)
            return PointD{e.h - l / 2 - dh, e.v + dv};
        return PointD{e.h + l / 2 + dh, e.v + dv};
    }
    case 1: {
        // Whether the last stretch rises or falls. With e.v 100, f.v 60 and a height of 20, the
        // text is centred at 110, or at 120 when the attach is positive.
        const int sens = e.v > f.v ? 1 : -1;
        if (encadre)
            return PointD{e.h - sens * dh, e.v + dv + sens * h / 2};
        if (attache > 0)
            return PointD{e.h - sens * dh, e.v + dv + sens * h};
        if (attache < 0)
            return ABoutOblique(c, e, 0);
        return PointD{e.h + dh, e.v + dv + sens * h / 2};
    }
    default:
        return std::nullopt;
    }
}

} // namespace

ai::Err ParametresTexte(Contexte& c) {
    const ai::ArtHandle texte = c.t.AHTexte;
    if (!c.s.sAIArt->ValidArt(texte, true))
        return ai::kNoErr;
    ai::TextRangeRef range = nullptr;
    if (const ai::Err e = c.s.sAITextFrame->GetTextRange(texte, &range))
        return e;
    // Gives the range back however the function is left, once the last use of it is over.
    struct Liberation {
        const ai::TextRangeSuite* suite;
        ai::TextRangeRef range;
        ~Liberation() { suite->Release(range); }
    } liberation{c.s.sTextRange, range};
    c.s.sTextRange->Remove(range);

    ai::CharFeatures car;
    ai::TextPaint peinture;
    // A colour that cannot be converted is left unset and not reported; the other features still
    // apply.
    if (c.s.sATEPaint->ColorToTextPaint(c.t.CouleurTexte, &peinture) == ai::kNoErr)
        car.fillColor = peinture;
    car.tracking = 0;
    car.fontSize = F(c.p.Corps);
    // A third of the size down, so that the text's middle sits near its anchor.
    car.baselineShift = F(c.p.Corps / -3.0);
    ai::FontKey police = nullptr;
    ai::TextFont policeTexte = nullptr;
    // The first error is kept and skips the next step, so car.font is set only when both calls
    // succeed.
    ai::Err resultat = c.s.sAIFont->IndexFontList(IndicePolice(c.p, c.p.NumeroPolice), &police);
    if (resultat == ai::kNoErr)
        resultat = c.s.sAIFont->FontToTextFont(police, &policeTexte);
    if (resultat == ai::kNoErr)
        car.font = policeTexte;

    ai::ParaFeatures para;
    para.leadingType = ai::LeadingType::Roman;
    para.startIndent = 0;
    para.firstLineIndent = 0;
    para.justification = ai::Justification::Center;

    // Both sets of features go on the emptied range before the new text comes in.
    c.s.sTextRange->SetLocalCharFeatures(range, car);
    c.s.sTextRange->SetLocalParaFeatures(range, para);
    c.s.sTextRange->InsertAfter(range, Contenu(c));
    return resultat;
}

ai::Err MettreTexteEnPlace(Contexte& c) {
    const ai::ArtHandle texte = c.t.AHTexte;
    if (!c.s.sAIArt->ValidArt(texte, true))
        return ai::kNoErr;
    ai::RealRect b;
    if (const ai::Err e = c.s.sAIArt->GetArtBounds(texte, &b))
        return e;
    // The height comes first because LargeurCadre needs it. Bounds of 30 by 10 with margins 4 and
    // 2 give a height of 14, and 38 as the width handed to LargeurCadre.
    c.t.HauteurOvrette = 2 * c.p.MargeVerti + b.top - b.bottom;
    c.t.LongueurOvrette =
        LargeurCadre(c.p.NumeroOvr, 2 * c.p.MargeHoriz + b.right - b.left, c.t.HauteurOvrette);

    ai::RealPoint ancre, f, e;
    if (const ai::Err r = c.s.sAITextFrame->GetPointTextAnchor(texte, &ancre))
        return r;
    // An unknown leader kind ends here without error, with the new measures already stored.
    if (c.p.TypeHampes < 0 || c.p.TypeHampes > 2)
        return ai::kNoErr;
    if (const ai::Err r = BoutHampeReference(c, &f, &e))
        return r;
    const std::optional<PointD> cible = Cible(c, f, e);
    if (!cible)
        return ai::kNoErr;
    ai::RealMatrix m;
    c.s.sAIRealMath->SetMatrixTranslate(&m, F(cible->h - ancre.h), F(cible->v - ancre.v));
    return c.s.sAITransformArt->TransformArt(texte, m, 0, ai::kTransformObjects);
}

ai::Err TraceTexte(Contexte& c, ai::uint8 withText) {
    if (withText)
        if (const ai::Err e = ParametresTexte(c))
            return e;
    return MettreTexteEnPlace(c);
}
