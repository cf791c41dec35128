/*
 * Turns the hover results held in c.survol into annotator drawings, which are never stored: each
 * draw request builds them again from the current state. DessineAnnotations drives the work: it
 * picks the colours, invalidates the view, then calls the text tracer and at most one of the shape
 * tracers. Each tracer converts document points to view points through VersVue, sets the drawer's
 * colour and line width or text preset, draws, and returns at the first host error. Colour and
 * width are set by each tracer for itself, so none depends on what the previous one left in the
 * drawer.
 */
#include "Source/OvrettesAnnotations.h"

#include "Source/OvrettesPlugin.h"

#include <string>
#include <vector>

namespace {

// The text preview's rectangle, from the cursor's view position.
constexpr ai::Rect kCadreTexte{12, -8, 112, 4};
// Half the side of the hovered anchor's square, pixels.
constexpr ai::int32 kDemiCoteAncre = 2;

ai::Err VersVue(const Contexte& c, const ai::AnnotatorMessage& m, ai::RealPoint p, ai::Point* vue) {
    return c.s.sAIDocumentView->ArtworkPointToViewPoint(m.view, p, vue);
}

// The anchor is converted first and the square sized afterwards, so its side stays 4 pixels at any
// zoom. An anchor at view (100, 50) gives left 98, top 48, right 102, bottom 52.
ai::Err TraceAnnoteAncre(const Contexte& c, const ai::AnnotatorMessage& m, ai::RealPoint p,
                         const ai::RGBColor16& couleur) {
    const ai::AnnotatorDrawerSuite& d = *c.s.sAIAnnotatorDrawer;
    ai::Point v;
    if (ai::Err e = VersVue(c, m, p, &v))
        return e;
    if (ai::Err e = d.SetColor(m.drawer, couleur))
        return e;
    if (ai::Err e = d.SetLineWidth(m.drawer, 2))
        return e;
    const ai::Rect carre{v.h - kDemiCoteAncre, v.v - kDemiCoteAncre, v.h + kDemiCoteAncre,
                         v.v + kDemiCoteAncre};
    return d.DrawRect(m.drawer, carre, false);
}

} // namespace

ai::uint16 Canal16(double valeur) {
    // Written as a negation because every comparison with NaN is false: `valeur <= 0` would let
    // NaN reach the cast, whose result would be undefined.
    if (!(valeur > 0)) // NaN too
        return 0;
    if (valeur >= 1)
        return 65535;
    // Only values strictly between 0 and 1 arrive here, so the product fits 16 bits; 0.5 gives
    // 32767.5, kept as 32767.
    return static_cast<ai::uint16>(valeur * 65535);
}

ai::RGBColor16 CouleurCalque(const Contexte& c) {
    ai::LayerHandle calque = nullptr;
    ai::Real r = 0, g = 0, b = 0;
    // The short-circuit matters: the colour is asked for only once a layer handle has been
    // obtained.
    if (c.s.sAILayer->GetCurrentLayer(&calque) != ai::kNoErr ||
        c.s.sAILayer->GetLayerColor(calque, &r, &g, &b) != ai::kNoErr)
        return {};
    return {Canal16(r), Canal16(g), Canal16(b)};
}

ai::RGBColor16 CouleurSnap(const Contexte& c) {
    auto canal = [&](const char* cle) {
        double valeur = 0;
        // The error code is dropped; the 0 set above stands when the host writes nothing.
        c.s.sAIPreference->GetRealPreference(nullptr, cle, &valeur);
        return Canal16(valeur);
    };
    return {canal(kPrefSnapRouge), canal(kPrefSnapVert), canal(kPrefSnapBleu)};
}

ai::Err InvalideVue(const Contexte& c) {
    ai::RealRect bornes;
    if (ai::Err e = c.s.sAIDocumentView->GetDocumentViewBounds(nullptr, &bornes))
        return e;
    return InvalidateRect(c, bornes);
}

ai::Err DessineAnnotations(const Contexte& c, const ai::AnnotatorMessage& message) {
    const ai::RGBColor16 calque = CouleurCalque(c);
    // The feedback follows the cursor: the next draw request starts afresh.
    const ai::Err resultat = InvalideVue(c);
    // Tested after the invalidation, so the view is refreshed even when no feedback is to be
    // drawn.
    if (!c.s.sAICursorSnap->UseSmartGuides(message.view))
        return resultat;
    // Drawing failures leave the feedback incomplete, nothing more.
    TraceAnnoteTexteOvrette(c, message, CouleurSnap(c));
    // The order of the tests is the priority: an anchor hides the segment or curve it belongs to.
    const ResultatsSurvol& r = c.survol;
    if (r.SurPoint)
        TraceAnnoteAncre(c, message, r.SurPointClique, calque);
    else if (r.SurSegment)
        TraceAnnoteSegment(c, message, r.Provis, r.Provis2, calque);
    else if (r.SurBezier)
        TraceAnnoteCourbeEntiereBezier(c, message, calque, 1, r.SurChemin);
    return resultat;
}

ai::Err InvalideAnnotations(const Contexte& c, const ai::AnnotatorMessage& message) {
    return c.s.sAIAnnotator->InvalAnnotationRect(message.view, message.invalidationRect);
}

ai::Err TraceAnnoteSegment(const Contexte& c, const ai::AnnotatorMessage& message, ai::RealPoint a,
                           ai::RealPoint b, const ai::RGBColor16& couleur) {
    const ai::AnnotatorDrawerSuite& d = *c.s.sAIAnnotatorDrawer;
    if (ai::Err e = d.SetColor(message.drawer, couleur))
        return e;
    ai::Point va, vb;
    if (ai::Err e = VersVue(c, message, a, &va))
        return e;
    if (ai::Err e = VersVue(c, message, b, &vb))
        return e;
    // Compared after conversion, so the view decides, not the document: ends at (10, 40) and (90,
    // 40) give width 2, (10, 40) and (90, 41) give 3.
    const bool aligne = va.h == vb.h || va.v == vb.v;
    if (ai::Err e = d.SetLineWidth(message.drawer, aligne ? 2 : 3))
        return e;
    return d.DrawLine(message.drawer, va, vb);
}

ai::Err TraceAnnoteCourbeEntiereBezier(const Contexte& c, const ai::AnnotatorMessage& message,
                                       const ai::RGBColor16& couleur, ai::Real largeur,
                                       ai::ArtHandle chemin) {
    const ai::AnnotatorDrawerSuite& d = *c.s.sAIAnnotatorDrawer;
    ai::int16 n = 0;
    bool ferme = false;
    if (ai::Err e = c.s.sAIPath->GetPathSegmentCount(chemin, &n))
        return e;
    if (ai::Err e = c.s.sAIPath->GetPathClosed(chemin, &ferme))
        return e;
    // An empty path is a success with nothing drawn; s[0] and s.back() below need at least one
    // segment.
    if (n <= 0)
        return ai::kNoErr;
    std::vector<ai::PathSegment> s(static_cast<std::size_t>(n));
    if (ai::Err e = c.s.sAIPath->GetPathSegments(chemin, 0, n, s.data()))
        return e;
    if (ai::Err e = d.SetLineWidth(message.drawer, largeur))
        return e;
    if (ai::Err e = d.SetColor(message.drawer, couleur))
        return e;

    // The start, then control, control and end of each curve.
    std::vector<ai::RealPoint> points{s[0].p};
    // Each curve adds three points to the first anchor: three anchors give 7 points when open, 10
    // with the closing curve.
    for (std::size_t i = 0; i + 1 < s.size(); ++i)
        points.insert(points.end(), {s[i].out, s[i + 1].in, s[i + 1].p});
    if (ferme)
        points.insert(points.end(), {s.back().out, s[0].in, s[0].p});
    if (points.size() < 4) // a lone anchor of an open path has no curve
        return ai::kNoErr;

    // All points are converted before the single draw call, so a failed conversion draws no
    // partial path.
    std::vector<ai::Point> vue(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        if (ai::Err e = VersVue(c, message, points[i], &vue[i]))
            return e;
    return d.DrawBeziers(message.drawer, vue.data(), static_cast<ai::int32>(vue.size()), false);
}

ai::Err TraceAnnoteTexteOvrette(const Contexte& c, const ai::AnnotatorMessage& message,
                                const ai::RGBColor16& couleur) {
    const ai::AnnotatorDrawerSuite& d = *c.s.sAIAnnotatorDrawer;
    ai::Point v;
    if (ai::Err e = VersVue(c, message, c.survol.PosTexteAnno, &v))
        return e;
    // A cursor at view (200, 100) gives left 212, top 92, right 312, bottom 104.
    const ai::Rect cadre{v.h + kCadreTexte.left, v.v + kCadreTexte.top, v.h + kCadreTexte.right,
                         v.v + kCadreTexte.bottom};
    if (ai::Err e = d.SetColor(message.drawer, couleur))
        return e;
    if (ai::Err e = d.SetTextPreset(message.drawer, ai::kAnnotatorTextSmall))
        return e;

    const Controles& k = c.c;
    // Read from the controls at each draw, so the preview follows what the panel currently holds.
    const std::string texte = c.p.FlagAuto ? TexteAutomatique(k) : TexteDe(k.GzoneTexteLibre);
    // The label will hold Mac OS Roman: the preview shows what it keeps.
    std::string macRoman, utf8;
    if (ai::Err e = c.s.sAIUnicodeString->UnicodeToPlatform(texte, &macRoman))
        return e;
    // The length is measured after conversion, one byte per character in Mac OS Roman: 254 is the
    // longest text drawn, and a longer one is no error.
    if (macRoman.size() >= kLongueurTexteAnnoteMax)
        return ai::kNoErr;
    // Converted back because the drawer is given Unicode text; the round trip shows any
    // substitution or loss made by the first conversion.
    if (ai::Err e = c.s.sAIUnicodeString->PlatformToUnicode(macRoman, &utf8))
        return e;
    return d.DrawTextAligned(message.drawer, utf8.c_str(), ai::kAlignLeft, ai::kAlignBottom, cadre);
}
