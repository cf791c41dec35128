/*
 * Carries out the editing work shared by the arrowhead and frame corner editors. EditionFleche or
 * EditionForme gathers the working points, selection, tool, grid and controls into an Edition, and
 * the operations act on that, with a DescriptionEditeur giving the geometry in which the editors
 * differ. Points are six parallel arrays in shape units, converted to and from canvas pixels at 20
 * pixels per unit. The selection is a single code, read by Decode and built by Code. With the
 * arrow tool a press, drags and a release move an element, while with the pen a press is only
 * noted and the next pointer move adds or deletes a point.
 */
#include "Source/EditeurFormes.h"

#include "Source/Utilitaires.h"
#include "host/ui/CursorSuite.h"
#include "host/ui/WindowSuite.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>

namespace {

constexpr double kEchelle = 20; // canvas pixels per shape unit
// In canvas pixels, like the two below. This one and the pen's are half the side of a square
// around the element; the curve's is a true distance.
constexpr double kToleranceSelection = 6;
constexpr double kTolerancePlume = 5;
constexpr double kToleranceCourbe = 4;
// A sampling step of 0.001 in the curve's parameter.
constexpr int kPasCourbe = 1000; // curve samples per pen test
// The start point stays between the first and the last grid line.
constexpr double kMargeDebut = 20;

// A corner point: both handles sit on the anchor, which is the exact condition EstPointAngle
// tests.
constexpr PointPredefini Angle(ai::Real x, ai::Real y) {
    return {x, y, x, y, x, y};
}
// The In handle shapes the curve that leaves the point for the next one, as Courbe shows; the Out
// handle stays on the anchor.
constexpr PointPredefini In(ai::Real x, ai::Real y, ai::Real ih, ai::Real iv) {
    return {x, y, ih, iv, x, y};
}
// The Out handle shapes the curve that arrives from the previous point.
constexpr PointPredefini Out(ai::Real x, ai::Real y, ai::Real oh, ai::Real ov) {
    return {x, y, x, y, oh, ov};
}
constexpr PointPredefini InOut(ai::Real x, ai::Real y, ai::Real ih, ai::Real iv, ai::Real oh,
                               ai::Real ov) {
    return {x, y, ih, iv, oh, ov};
}

// The arrowhead tables are mirror images across the X axis, and the order of the points carries
// the pairing: point 0 lies on the axis and point i faces point n − i. Here point 1 at (10, −5)
// faces point 5 at (10, 5), and point 3 at (2, 0) faces itself. An In handle faces an Out handle.
constexpr PointPredefini kFleche1[] = {Angle(0, 0), Angle(10, -5), Angle(10, -4),
                                       Angle(2, 0), Angle(10, 4),  Angle(10, 5)};
constexpr PointPredefini kFleche2[] = {Angle(0, 0),  Angle(7.5f, -5), Angle(10, -5), Angle(10, -4),
                                       Angle(8, -4), Angle(2, 0),     Angle(8, 4),   Angle(10, 4),
                                       Angle(10, 5), Angle(7.5f, 5)};
constexpr PointPredefini kFleche3[] = {
    InOut(0, 0, 10, -1, 10, 1), InOut(16, -6, 16, -2.5f, 14, -2.5f), InOut(11, 0, 15, 1, 15, -1),
    InOut(16, 6, 14, 2.5f, 16, 2.5f)};
constexpr PointPredefini kFleche4[] = {
    InOut(0, 0, 7.5f, -1, 7.5f, 1), InOut(15, -5, 11, 0, 10, -1.5f), InOut(15, 5, 10, 1.5f, 11, 0)};
constexpr PointPredefini kFleche5[] = {Angle(0, 0),
                                       In(11, -4.5f, 14.6f, -5.8f),
                                       InOut(13, -2, 10.7f, -1.4f, 15.25f, -2.55f),
                                       Angle(2, 0),
                                       InOut(13, 2, 15.25f, 2.55f, 10.7f, 1.4f),
                                       Out(11, 4.5f, 14.6f, 5.8f)};
constexpr PointPredefini kFleche6[] = {Angle(0, 0),
                                       Out(4, -3, 2.8f, -0.6f),
                                       Out(4, -1, 4.7f, -1.8f),
                                       InOut(8, -4, 9, -1.5f, 6.4f, -0.6f),
                                       Angle(8, -1),
                                       InOut(14, -6, 15.7f, -2.5f, 11.2f, -0.6f),
                                       InOut(13, 0, 13.7f, 0.8f, 13.7f, -0.8f),
                                       InOut(14, 6, 11.2f, 0.6f, 15.7f, 2.5f),
                                       Angle(8, 1),
                                       InOut(8, 4, 6.4f, 0.6f, 9, 1.5f),
                                       In(4, 1, 4.7f, 1.8f),
                                       In(4, 3, 2.8f, 0.6f)};

// Each arrowhead with its leader start point, which lies on the X axis as GlisseCanevas also keeps
// it. The row order is the numbering used by the dialog's buttons and by FlecheUsine.
constexpr FormePredefinie kFleches[] = {
    {kFleche1, {2, 0}},  {kFleche2, {2, 0}}, {kFleche3, {11, 0}},
    {kFleche4, {12, 0}}, {kFleche5, {2, 0}}, {kFleche6, {13, 0}},
};

// The corner tables are mirror images across the diagonal, point i facing point n − 1 − i with X
// and Y exchanged. They begin on the top edge (Y = 0) and end on the left edge (X = 0), the rule
// TientBords keeps during drags.
constexpr PointPredefini kCoin1[] = {Angle(12, 0), Angle(0, 12)};
constexpr PointPredefini kCoin2[] = {Angle(12, 0), Angle(12, 12), Angle(0, 12)};
constexpr PointPredefini kCoin3[] = {Angle(12, 0), Angle(12, 8), Angle(4, 8), Angle(4, 4),
                                     Angle(8, 4),  Angle(8, 12), Angle(0, 12)};
constexpr PointPredefini kCoin4[] = {Angle(12, 0), In(12, 2, 6.5f, 2), Out(2, 12, 2, 6.5f),
                                     Angle(0, 12)};
constexpr PointPredefini kCoin5[] = {
    In(11, 0, 12, -1),         InOut(11, -3, 10, -4, 12, -2), InOut(4, -1, 2, 2, 6, -4),
    InOut(11, 2, 7, 6, 6, 5),  InOut(11, 11, 7, 8, 8, 7),     InOut(2, 11, 5, 6, 6, 7),
    InOut(-1, 4, -4, 6, 2, 2), InOut(-3, 11, -2, 12, -4, 10), Out(0, 11, -1, 12)};
constexpr PointPredefini kCoin6[] = {Angle(12, 0),   In(12, 9, 10, 9),  Out(7, 3, 5, 5),
                                     Angle(10, 0),   Angle(0, 0),       Angle(0, 10),
                                     In(3, 7, 5, 5), Out(9, 12, 9, 10), Angle(0, 12)};

// The rows tell LectureDuChamp which reading rule belongs to which control. A field without a row
// reads as 0.
constexpr ChampTable kChampsFleche[] = {
    {"EDIpositionX", &Controles::GediPositionX, nullptr, Lecture::DecimaleSignee},
    {"EDIpositionY", &Controles::GediPositionY, nullptr, Lecture::DecimaleSignee},
    {"EDInumeroDuPoint", &Controles::GediNumeroDuPoint, nullptr, Lecture::DecimaleSignee},
};

constexpr ChampTable kChampsForme[] = {
    {"FORpositionX", &Controles::GforPositionX, nullptr, Lecture::DecimaleSignee},
    {"FORpositionY", &Controles::GforPositionY, nullptr, Lecture::DecimaleSignee},
    {"FORnumeroDuPoint", &Controles::GforNumeroDuPoint, nullptr, Lecture::DecimaleSignee},
};

// The empty start points are never used, because the corner editor's Edition has a null start
// pointer.
constexpr FormePredefinie kCoins[] = {{kCoin1, {}}, {kCoin2, {}}, {kCoin3, {}},
                                      {kCoin4, {}}, {kCoin5, {}}, {kCoin6, {}}};

// Which element a selection code names.
enum class Sorte { Rien, Ancre, In, Out, Debut };
// The index counts only for an anchor or a handle; it stays 0 for the start point and for no
// selection.
struct Element {
    Sorte sorte = Sorte::Rien;
    int i = 0;
};

// Turns a selection code into a kind and a point index, checked against the current count. With 6
// points, kPoigneeIn + 2 is the In handle of point 2. A code that fits no range, for instance one
// left from a longer shape, decodes as nothing, so callers can index with the result.
Element Decode(const Edition& e, ai::int16 code) {
    const int n = NombrePoints(e);
    if (code == kDebutSelectionne && e.debut)
        return {Sorte::Debut, 0};
    if (code >= 0 && code < n)
        return {Sorte::Ancre, code};
    if (code >= kPoigneeIn && code < kPoigneeIn + n)
        return {Sorte::In, code - kPoigneeIn};
    if (code >= kPoigneeOut && code < kPoigneeOut + n)
        return {Sorte::Out, code - kPoigneeOut};
    return {};
}

// The reverse of Decode. The index is ignored for the start point and for no selection, which have
// one code each.
ai::int16 Code(Sorte sorte, int i) {
    switch (sorte) {
    case Sorte::Ancre:
        return static_cast<ai::int16>(i);
    case Sorte::In:
        return static_cast<ai::int16>(kPoigneeIn + i);
    case Sorte::Out:
        return static_cast<ai::int16>(kPoigneeOut + i);
    case Sorte::Debut:
        return kDebutSelectionne;
    case Sorte::Rien:
        break;
    }
    return kRienSelectionne;
}

// The arrays of an element's two coordinates.
Tableau TableauH(Sorte sorte) {
    return sorte == Sorte::In ? kInH : sorte == Sorte::Out ? kOutH : kX;
}
// Kinds other than the two handles fall back to the anchor's arrays. The start point is stored
// elsewhere, so callers treat it before coming here.
Tableau TableauV(Sorte sorte) {
    return sorte == Sorte::In ? kInV : sorte == Sorte::Out ? kOutV : kY;
}
Tableau TableauAxe(Sorte sorte, int axe) {
    return axe == 0 ? TableauH(sorte) : TableauV(sorte);
}

// A mirror turns an In handle into its partner's Out handle and the reverse.
Sorte SorteMiroir(Sorte sorte) {
    return sorte == Sorte::In ? Sorte::Out : sorte == Sorte::Out ? Sorte::In : sorte;
}

// Where coordinate `axe` of an element lands on its partner, and with which sign.
struct Miroir {
    int axe;
    ai::Real signe;
};
// Across the diagonal the axes change places and signs stay: (12, 8) becomes (8, 12). Across the X
// axis the axes stay and only Y changes sign: (10, −5) becomes (10, 5).
Miroir MiroirAxe(const Edition& e, int axe) {
    if (e.d.symetrie == Symetrie::Diagonale)
        return {1 - axe, 1};
    return {axe, axe == 0 ? 1.0f : -1.0f};
}

// Moves anchor i by (dh, dv), its handles along.
void DeplaceAncre(const Edition& e, int i, ai::Real dh, ai::Real dv) {
    for (Tableau tab : {kX, kInH, kOutH})
        e.At(tab, i) += dh;
    for (Tableau tab : {kY, kInV, kOutV})
        e.At(tab, i) += dv;
}

// Sets one coordinate by moving the anchor by the difference, so that its handles keep their
// offsets. Going from X = 10 to 12 adds 2 to both handles as well.
void FixeAncreAxe(const Edition& e, int i, int axe, ai::Real v) {
    const ai::Real d = v - e.At(axe == 0 ? kX : kY, i);
    DeplaceAncre(e, i, axe == 0 ? d : 0, axe == 0 ? 0 : d);
}

void Etat(ui::Control* bouton, int etat) {
    if (bouton)
        bouton->setState(etat);
}

// Adding 0.0 turns a negative zero, which mirroring 0 produces, into a plain zero before it is
// formatted.
std::string Nombre(const Edition& e, double v) {
    return TexteNombre(v + 0.0, "", e.c.p.VirguleOuPoint);
}

// A null cursor asks for the ordinary arrow.
void MontreCurseur(const Edition& e, const ui::Cursor* curseur) {
    const ui::CursorSuite* curseurs = e.c.s.sUICursor;
    if (curseurs)
        curseurs->setCursor(curseur ? *curseur : curseurs->arrowCursor());
}

void Alerte(const Edition& e, const char* message) {
    if (e.c.s.sAIUser)
        e.c.s.sAIUser->MessageAlert(message);
}

// The mirror of the element just moved onto its partner (drags).
void Symetrise(const Edition& e, Element el) {
    // For a point on the mirror line the partner is the point itself, and the code below relies on
    // i and j being equal then.
    const int i = el.i;
    const int j = Partenaire(e, i);
    if (el.sorte == Sorte::Debut || el.sorte == Sorte::Rien)
        return;
    // A handle is written to the opposite handle of the partner, both coordinates. On a point of
    // the mirror line this sets that point's own other handle.
    if (el.sorte != Sorte::Ancre) {
        const Sorte vers = SorteMiroir(el.sorte);
        for (int axe = 0; axe < 2; ++axe) {
            const Miroir m = MiroirAxe(e, axe);
            e.At(TableauAxe(vers, m.axe), j) = m.signe * e.At(TableauAxe(el.sorte, axe), i);
        }
        return;
    }
    // A point on the axis is pulled back to Y = 0. Any other partner is moved by the difference,
    // so its handles follow: with i at (10, −4) and the partner at (9, 5), the move is (1, −1) and
    // the partner ends at (10, 4).
    if (e.d.symetrie == Symetrie::AxeX) {
        if (PointSurAxe(e, i))
            FixeAncreAxe(e, i, 1, 0);
        else
            DeplaceAncre(e, j, e.At(kX, i) - e.At(kX, j), -e.At(kY, i) - e.At(kY, j));
        return;
    }
    // Across the diagonal, one coordinate after the other, so that the
    // middle point lands on the diagonal.
    e.At(kY, j) = e.At(kX, i);
    // For the middle point, the line above has already replaced Y by X, so this one gives X back
    // to itself: (5, 7) ends as (5, 5). Reading both coordinates beforehand would merely swap
    // them.
    e.At(kX, j) = e.At(kY, i);
    if (i == NombrePoints(e) - 1)
        return;
    // The order matters for the middle point here too: the two H values are taken from the V
    // values first, and the V values then get themselves back, leaving two handles that mirror
    // each other.
    e.At(kInH, j) = e.At(kOutV, i);
    e.At(kOutH, j) = e.At(kInV, i);
    e.At(kInV, j) = e.At(kOutH, i);
    e.At(kOutV, j) = e.At(kInH, i);
}

// The corner's first point back on the top edge and its last on the left
// edge, with the handles that take part in no curve on their anchors.
void TientBords(const Edition& e) {
    // Applies to the corner editor alone. Its path is open, so the Out handle of the first point
    // and the In handle of the last belong to no curve.
    if (!e.d.bords)
        return;
    const int der = NombrePoints(e) - 1;
    e.At(kOutH, 0) = e.At(kX, 0);
    e.At(kY, 0) = 0;
    e.At(kOutV, 0) = 0;
    e.At(kX, der) = 0;
    e.At(kInH, der) = 0;
    e.At(kInV, der) = e.At(kY, der);
}

ui::Point Element2D(const Edition& e, Sorte sorte, int i) {
    return {e.At(TableauH(sorte), i), e.At(TableauV(sorte), i)};
}

// A square test with strict limits: at a tolerance of 6, an offset of exactly 6 pixels on either
// axis is a miss.
bool Proche(ui::Point a, double x, double y, double tolerance) {
    return std::abs(x - a.x) < tolerance && std::abs(y - a.y) < tolerance;
}

// Builds the curve from point i to the next as anchor, In handle of i, Out handle of the next,
// anchor. Canvas pixels suit hit tests, whose tolerance is in pixels; shape units suit the
// division in Insere, whose results go straight back into the arrays.
ai::RealBezier Courbe(const Edition& e, int i, int suivant, bool canevas) {
    auto pt = [&](Tableau h, Tableau v, int k) -> ai::RealPoint {
        if (!canevas)
            return {e.At(h, k), e.At(v, k)};
        const ui::Point q = VersCanevas(e, e.At(h, k), e.At(v, k));
        return {static_cast<ai::Real>(q.x), static_cast<ai::Real>(q.y)};
    };
    return {pt(kX, kY, i), pt(kInH, kInV, i), pt(kOutH, kOutV, suivant), pt(kX, kY, suivant)};
}

// Needs the sAIRealBezier suite to have been acquired.
ai::RealPoint Evalue(const Edition& e, const ai::RealBezier& b, ai::Real t) {
    ai::RealPoint p;
    e.c.s.sAIRealBezier->Evaluate(b, t, &p);
    return p;
}

// The parameter of the first sample of the curve closer than 4 pixels to (x, y); -1 for none.
ai::Real CourbeTouchee(const Edition& e, const ai::RealBezier& b, double x, double y) {
    // The samples run from 0 to 0.999, so t = 1 is not tried; that end is the next anchor, which
    // SurvolCanevas tests before any curve. The first sample within reach wins, not the nearest.
    for (int k = 0; k < kPasCourbe; ++k) {
        const ai::Real t = static_cast<ai::Real>(k) / kPasCourbe;
        const ai::RealPoint p = Evalue(e, b, t);
        if (std::hypot(p.h - x, p.v - y) < kToleranceCourbe)
            return t;
    }
    return -1;
}

void Supprime(Edition& e, int i) {
    const int n = NombrePoints(e);
    // Two points are the least that make a curve, so a shape of two refuses the deletion.
    if (n < 3) {
        Alerte(e, kAlerteSuppression);
        return;
    }
    // Closes the gap in all six arrays, which must stay in step. With 6 points and i = 2, points 3
    // to 5 move to 2 to 4. The ranges overlap, which std::copy allows when moving towards the
    // front.
    for (ai::Real* tab : e.t)
        std::copy(tab + i + 1, tab + n, tab + i);
    e.N = n - 1;
    MontreNombrePoints(e);
    RemplitListePoints(e);
    Redessine(e);
    // The points after the deleted one have new numbers, so the old selection code would name
    // another point.
    e.clique = kRienSelectionne;
}

// A new point after point i at the cursor, the curve from i to `suivant`
// divided at t around it.
void Insere(Edition& e, int i, int suivant, ai::Real t, double x, double y) {
    const int n = NombrePoints(e);
    // Refused before anything moves, since the shift below writes one place past the current last
    // point.
    if (n >= kMaxPointsForme) {
        Alerte(e, kAlerteMaximum);
        return;
    }
    ai::RealBezier avant, apres;
    // The division must come before the shift, while i and suivant still number the points of the
    // undivided curve.
    e.c.s.sAIRealBezier->Divide(Courbe(e, i, suivant, false), t, &avant, &apres);
    const int nouveau = i + 1;
    // Opens a place after point i. Moving towards the end over an overlapping range needs the
    // backward copy: with 6 points and i = 2, points 3 to 5 go to 4 to 6. After the last point
    // there is nothing to move.
    for (ai::Real* tab : e.t)
        std::copy_backward(tab + nouveau, tab + n, tab + n + 1);
    // The next point has moved up by one, except on the closing curve, where it is point 0 and
    // lies before the gap.
    if (suivant > i)
        ++suivant;
    e.N = n + 1;
    // The anchor goes to the cursor without snapping, not to the exact curve point at t, so the
    // curve may bend slightly towards it. The six control values below come from the two halves:
    // the first half gives the In handle of i and the new Out handle, the second the new In handle
    // and the next point's Out handle.
    e.At(kX, nouveau) = VersFormeX(e, x, false);
    e.At(kY, nouveau) = VersFormeY(e, y, false);
    e.At(kInH, i) = avant.p1.h;
    e.At(kInV, i) = avant.p1.v;
    e.At(kOutH, nouveau) = avant.p2.h;
    e.At(kOutV, nouveau) = avant.p2.v;
    e.At(kInH, nouveau) = apres.p1.h;
    e.At(kInV, nouveau) = apres.p1.v;
    e.At(kOutH, suivant) = apres.p2.h;
    e.At(kOutV, suivant) = apres.p2.v;
    Texte(e.positionX, Nombre(e, e.At(kX, nouveau)));
    Texte(e.positionY, Nombre(e, e.At(kY, nouveau)));
    MontreNombrePoints(e);
    RemplitListePoints(e);
    Redessine(e);
}

// A field's number by its row's rule; 0 for a field not published.
double LectureDuChamp(const Edition& e, const ui::Control* champ) {
    // A null field, or one that no row describes, gives 0 and not an error.
    const ChampTable* ligne = champ ? LigneDuChamp(e.d.champs, e.c.c, *champ) : nullptr;
    return ligne ? LitChamp(*ligne, champ->stringValue()) : 0;
}

// The point list's number as a point of the shape: rounded, halves away
// from zero, and held within 0 … N − 1.
int NumeroSaisi(const Edition& e) {
    // A value that is not finite counts as 0 before rounding. With 6 points, 2.5 gives 3, 9 gives
    // 5 and −1 gives 0, so the result can index the arrays directly.
    const double v = LectureDuChamp(e, e.numero);
    const double n = std::round(std::isfinite(v) ? v : 0);
    return static_cast<int>(std::clamp(n, 0.0, static_cast<double>(NombrePoints(e) - 1)));
}

// State 0 marks the chosen element and 1 the others, the reverse of the angle and symmetry
// buttons.
void MarqueElement(const Edition& e, Sorte sorte) {
    Etat(e.selectPoint, sorte == Sorte::Ancre ? 0 : 1);
    Etat(e.selectIn, sorte == Sorte::In ? 0 : 1);
    Etat(e.selectOut, sorte == Sorte::Out ? 0 : 1);
    Etat(e.selectDebut, sorte == Sorte::Debut ? 0 : 1);
}

// Steps in canvas pixels, so 20 is one shape unit and 5 a quarter of one. The order is that of the
// first five menu items. The chosen step is stored in an int8, so a step above 127 would not fit.
constexpr int kPasGrille[] = {5, 10, 20, 50, 100};

// A step outside the table shows as item 2, which is 20, the same step VersForme falls back on.
int ItemDuPas(ai::int8 pas) {
    const auto it = std::find(std::begin(kPasGrille), std::end(kPasGrille), pas);
    return it == std::end(kPasGrille) ? 2 : static_cast<int>(it - std::begin(kPasGrille));
}

} // namespace

// With the origin at (130, 130) and 20 pixels per unit, the drag limits give X from −6 to 16 and Y
// from −6 to 6, which just holds the predefined arrowheads' anchors.
const DescriptionEditeur kDescriptionFleche = {
    .origineX = 130,
    .origineY = 130,
    .sensY = 1,
    .largeur = 460,
    .hauteur = 260,
    .xMin = 10,
    .xMax = 450,
    .yMin = 10,
    .yMax = 250,
    .symetrie = Symetrie::AxeX,
    .bords = false,
    .predefinies = kFleches,
    .champs = {kChampsFleche, &ChampTable::provisoire},
};

// Y grows downwards on this canvas: the shape is the frame's top-left corner.
const DescriptionEditeur kDescriptionForme = {
    .origineX = 110,
    .origineY = 350,
    .sensY = -1,
    .largeur = 460,
    .hauteur = 460,
    .xMin = 10,
    .xMax = 450,
    .yMin = 10,
    .yMax = 450,
    .symetrie = Symetrie::Diagonale,
    .bords = true,
    .predefinies = kCoins,
    .champs = {kChampsForme, &ChampTable::provisoire},
};

// The fifth arrowhead, the one with start point (2, 0); moving rows in the table changes this
// default.
const FormePredefinie& FlecheUsine() {
    return kFleches[4];
}

// The plain corner of two points, (12, 0) and (0, 12).
const FormePredefinie& CoinUsine() {
    return kCoins[0];
}

// The initialiser goes by position, so it must follow the member order of Edition, and a new
// member needs its place here and in EditionForme. The six arrays come in the order
// ChoisitPredefinie fills them.
Edition EditionFleche(Contexte& c) {
    Parametres& p = c.p;
    CanevasFleche& f = c.editeurs.fleche;
    Controles& k = c.c;
    return {c,
            kDescriptionFleche,
            p.NbPtsFlecheProv,
            {p.PtsFlecheEditXProv, p.PtsFlecheEditYProv, p.PtsFlecheEditInHProv,
             p.PtsFlecheEditInVProv, p.PtsFlecheEditOutHProv, p.PtsFlecheEditOutVProv},
            p.SymetriEditeurProv,
            &p.FlagFlecheEditableFermeeProv,
            &p.DebutTraitEditableSegmentProv,
            f.OutilEditeur,
            f.PtCliqueEdit,
            f.BoutonEnfonce,
            f.PasGrilleEditProv,
            f.GrilleAffichee,
            f.GrilleMagnetique,
            f.FlagFlechePointAngleProv,
            c.editeurs.PasEncore,
            k.GediNumeroDuPoint,
            k.GediPositionX,
            k.GediPositionY,
            k.GediSelectPointControle,
            k.GediSelectTangenteIn,
            k.GediSelectTangenteOut,
            k.GediSelectDebutTrait,
            k.GediArrondiOuNon,
            k.GediNombreDePoints,
            k.GediSymetrieOuNon,
            k.GediListeGrille,
            k.GediOutilFleche,
            k.GediOutilPlume,
            k.GediDessinEnGrand,
            k.GediDessinEchelleUn};
}

// The nulls are how this editor says what it lacks: no closed flag, so the path counts as open; no
// start point, so Decode never returns one; and no button to select it.
Edition EditionForme(Contexte& c) {
    Parametres& p = c.p;
    CanevasForme& f = c.editeurs.forme;
    Controles& k = c.c;
    return {c,
            kDescriptionForme,
            p.NbPtsArrondiProv,
            {p.PtsArrondiXProv, p.PtsArrondiYProv, p.PtsArrondiInHProv, p.PtsArrondiInVProv,
             p.PtsArrondiOutHProv, p.PtsArrondiOutVProv},
            p.SymetriEditeurProvArrondi,
            nullptr,
            nullptr,
            f.OutilEditeurArrondi,
            f.PtCliqueArrondi,
            f.BoutonPresse,
            f.PasGrilleArrondiProv,
            f.GrilleAfficheeArrondi,
            f.GrilleMagnetiqueArrondi,
            f.FlagArrondiPointAngleProv,
            c.editeurs.PasEncore,
            k.GforNumeroDuPoint,
            k.GforPositionX,
            k.GforPositionY,
            k.GforSelectPointControle,
            k.GforSelectTangenteIn,
            k.GforSelectTangenteOut,
            nullptr,
            k.GforArrondiOuNon,
            k.GforNombreDePoints,
            k.GforSymetrieOuNon,
            k.GforListeGrille,
            k.GforOutilFleche,
            k.GforOutilPlume,
            k.GforDessinEnGrand,
            k.GforDessinEchelleUn};
}

// --- Geometry ----------------------------------------------------------------

int NombrePoints(const Edition& e) {
    // Holds the count within the permitted range, so that loops and indices stay inside the arrays
    // even when the stored count is out of range.
    return std::clamp<int>(e.N, kMinPointsForme, kMaxPointsForme);
}

// The arrowhead's (2, 0) falls at (170, 130). On the corner canvas, where sensY is −1, (0, 12)
// falls at (110, 110), above the origin.
ui::Point VersCanevas(const Edition& e, ai::Real X, ai::Real Y) {
    return {e.d.origineX + kEchelle * X, e.d.origineY + e.d.sensY * kEchelle * Y};
}

namespace {
// The distance is already measured from the origin, so grid lines pass through it. At a step of
// 20, 47 pixels snap to 40 and give 2 units; without snapping they give 2.35. A step of zero or
// less counts as 20.
ai::Real VersForme(const Edition& e, double c, bool aimante) {
    const double pas = e.pas > 0 ? e.pas : 20;
    return static_cast<ai::Real>(aimante ? pas * std::round(c / pas) / kEchelle : c / kEchelle);
}
} // namespace

ai::Real VersFormeX(const Edition& e, double x, bool aimante) {
    return VersForme(e, x - e.d.origineX, aimante);
}

// The sign is applied before snapping and undoes the one in VersCanevas.
ai::Real VersFormeY(const Edition& e, double y, bool aimante) {
    return VersForme(e, e.d.sensY * (y - e.d.origineY), aimante);
}

// Shift reverses the grid's magnetism for the moment: it frees the pointer when the magnetism is
// on and snaps when it is off.
bool Aimantation(const Edition& e, int modificateurs) {
    return e.grilleMagnetique != ((modificateurs & ui::kShiftKey) != 0);
}

// With 6 points, the diagonal pairs 0 with 5 and 1 with 4, while the X axis pairs 1 with 5 and
// leaves 0 and 3 facing themselves.
int Partenaire(const Edition& e, int i) {
    const int n = NombrePoints(e);
    if (e.d.symetrie == Symetrie::Diagonale)
        return n - 1 - i;
    return i == 0 ? 0 : n - i;
}

// On the X axis this holds for point 0, and for point n / 2 when the count is even; on the
// diagonal, for the middle point of an odd count.
bool PointSurAxe(const Edition& e, int i) {
    return Partenaire(e, i) == i;
}

// Exact comparison works because a move adds the same amount to an anchor and its handles, so
// equal values stay equal.
bool EstPointAngle(const Edition& e, int i) {
    return e.At(kInH, i) == e.At(kX, i) && e.At(kOutH, i) == e.At(kX, i) &&
           e.At(kInV, i) == e.At(kY, i) && e.At(kOutV, i) == e.At(kY, i);
}

ai::int16 ElementTouche(const Edition& e, double x, double y) {
    const int n = NombrePoints(e);
    // Anchors are tried before handles, so a corner point, whose handles lie under its anchor, is
    // picked by the anchor. The start point is tried last, and among points of one kind the lowest
    // number wins.
    for (Sorte sorte : {Sorte::Ancre, Sorte::In, Sorte::Out}) {
        for (int i = 0; i < n; ++i) {
            const ui::Point p = Element2D(e, sorte, i);
            if (Proche(VersCanevas(e, static_cast<ai::Real>(p.x), static_cast<ai::Real>(p.y)), x, y,
                       kToleranceSelection))
                return Code(sorte, i);
        }
    }
    if (e.debut && Proche(VersCanevas(e, e.debut->h, e.debut->v), x, y, kToleranceSelection))
        return kDebutSelectionne;
    return kRienSelectionne;
}

// --- Canvas events -------------------------------------------------------------

void AppuiCanevas(Edition& e) {
    // With the pen, the press is only recorded and SurvolCanevas acts on it. With the arrow,
    // pasEncore says that this press has not yet caught an element.
    if (e.outil == 1) {
        e.boutonAppuye = true;
    } else {
        e.boutonAppuye = false;
        e.pasEncore = true;
    }
}

void RelacheCanevas(Edition& e) {
    if (e.outil == 0)
        e.pasEncore = false;
}

void GlisseCanevas(Edition& e, const ui::MouseEvent& event) {
    if (e.outil != 0)
        return;
    // The pointer is held inside the drawing margins, so an element cannot be dragged off the
    // canvas.
    double x = std::clamp(event.location.x, e.d.xMin, e.d.xMax);
    const double y = std::clamp(event.location.y, e.d.yMin, e.d.yMax);
    // The search is repeated at each drag until something is under the pointer. From then on the
    // element stays caught, even when the pointer passes over another one.
    if (e.pasEncore) {
        const ai::int16 touche = ElementTouche(e, x, y);
        if (touche != kRienSelectionne) {
            e.clique = touche;
            e.pasEncore = false;
        }
    }
    const bool aimante = Aimantation(e, event.modifiers);
    const Element el = Decode(e, e.clique);
    switch (el.sorte) {
    case Sorte::Rien:
        break;
    case Sorte::Debut:
        // For the arrowhead the pointer is held between 30 and 430, which gives −5 to 15 units;
        // the next line cuts off the negative part and keeps the point on the axis.
        x = std::clamp(x, e.d.xMin + kMargeDebut, e.d.xMax - kMargeDebut);
        *e.debut = {std::max(0.0f, VersFormeX(e, x, aimante)), 0};
        break;
    case Sorte::Ancre:
        // The differences are worked out before the call, so changing the anchor does not disturb
        // them, and the handles follow.
        DeplaceAncre(e, el.i, VersFormeX(e, x, aimante) - e.At(kX, el.i),
                     VersFormeY(e, y, aimante) - e.At(kY, el.i));
        break;
    case Sorte::In:
    case Sorte::Out:
        e.At(TableauH(el.sorte), el.i) = VersFormeX(e, x, aimante);
        e.At(TableauV(el.sorte), el.i) = VersFormeY(e, y, aimante);
        break;
    }
    if (e.symetrique)
        Symetrise(e, el);
    // After the mirroring, so that an end point just written as a partner is also held to its
    // edge.
    TientBords(e);
    MontreSelection(e);
    Redessine(e);
}

void SurvolCanevas(Edition& e, const ui::MouseEvent& event) {
    if (e.outil != 1)
        return;
    // The pen's selection follows the pointer: cleared at each move, then set again below when an
    // anchor is near.
    e.clique = kRienSelectionne;
    const double x = event.location.x, y = event.location.y;
    if (x < e.d.xMin || x > e.d.xMax || y < e.d.yMin || y > e.d.yMax) {
        MontreCurseur(e, nullptr);
        return;
    }
    const int n = NombrePoints(e);
    // Points come before curves, because an anchor lies on its curves and would otherwise offer an
    // insertion instead of a deletion.
    for (int i = 0; i < n; ++i) {
        if (!Proche(VersCanevas(e, e.At(kX, i), e.At(kY, i)), x, y, kTolerancePlume))
            continue;
        MontreCurseur(e, e.c.curseurs.CurseurPlumeMoins);
        e.clique = static_cast<ai::int16>(i);
        if (e.boutonAppuye) {
            // The press is used up before the deletion, so one click cannot delete a second point
            // at the next pointer move.
            e.boutonAppuye = false;
            Supprime(e, i);
        }
        return;
    }
    const bool fermee = e.fermee && *e.fermee;
    // A closed shape has one curve more, from the last point back to 0 through the modulo below: 6
    // points make 6 curves closed and 5 open.
    for (int i = 0; i < (fermee ? n : n - 1); ++i) {
        const int suivant = (i + 1) % n;
        // Tested in canvas pixels, whereas the parameter found also holds for the same curve in
        // shape units, where Insere divides it.
        const ai::Real t = CourbeTouchee(e, Courbe(e, i, suivant, true), x, y);
        if (t < 0)
            continue;
        MontreCurseur(e, e.c.curseurs.CurseurPlumePlus);
        if (e.boutonAppuye) {
            e.boutonAppuye = false;
            Insere(e, i, suivant, t, x, y);
        }
        return;
    }
    MontreCurseur(e, nullptr);
}

// --- Dialog operations ---------------------------------------------------------

void MontreNombrePoints(Edition& e) {
    Texte(e.nombre, std::to_string(NombrePoints(e)) + " points.");
}

void RemplitListePoints(Edition& e) {
    if (!e.numero)
        return;
    // Rebuilt from nothing, with the item title equal to the point's index, so numbers start at 0.
    e.numero->removeAllItems();
    for (int i = 0; i < NombrePoints(e); ++i)
        e.numero->addItem(std::to_string(i));
}

void MontrePointAngle(Edition& e, int i) {
    // The result is kept as well as shown, because BasculeAngle flips this stored state instead of
    // looking at the handles again.
    e.pointAngle = EstPointAngle(e, i);
    if (e.arrondiOuNon) {
        e.arrondiOuNon->setState(e.pointAngle ? 1 : 0);
        e.arrondiOuNon->setToolTip(e.pointAngle ? kBulleVersArrondi : kBulleVersAngle);
    }
}

void MontreSelection(Edition& e) {
    const Element el = Decode(e, e.clique);
    // With nothing selected, the buttons and fields keep what they last showed.
    if (el.sorte == Sorte::Rien)
        return;
    MarqueElement(e, el.sorte);
    // The start point has no number, so the list is disabled while it is selected.
    Actif(e.numero, el.sorte != Sorte::Debut);
    if (el.sorte == Sorte::Debut) {
        Texte(e.positionX, Nombre(e, e.debut->h));
        Texte(e.positionY, Nombre(e, e.debut->v));
        return;
    }
    Texte(e.numero, std::to_string(el.i));
    Texte(e.positionX, Nombre(e, e.At(TableauH(el.sorte), el.i)));
    Texte(e.positionY, Nombre(e, e.At(TableauV(el.sorte), el.i)));
    MontrePointAngle(e, el.i);
}

void MontreSymetrie(Edition& e) {
    if (!e.symetrieOuNon)
        return;
    e.symetrieOuNon->setState(e.symetrique ? 1 : 0);
    e.symetrieOuNon->setToolTip(e.symetrique ? kBulleSymetrie : kBulleIndependant);
}

void MontreOutil(Edition& e) {
    // State 0 marks the tool in use, as in MarqueElement.
    Etat(e.outilFleche, e.outil == 0 ? 0 : 1);
    Etat(e.outilPlume, e.outil == 1 ? 0 : 1);
}

void MontreGrille(Edition& e) {
    ui::Control* menu = e.listeGrille;
    if (!menu)
        return;
    for (int k = 0; k < static_cast<int>(std::size(kPasGrille)); ++k)
        menu->setItemTitle(k, "Pas de la grille =\t" + std::to_string(kPasGrille[k]) + " pts");
    // Items 6 and 7 must match the numbers ChoixGrille tests; item 5 is left untouched.
    menu->setItemTitle(6, e.grilleAffichee ? "Masquer la grille" : "Afficher la grille");
    menu->setItemTitle(7, "Magnétisme de la grille");
    menu->setItemChecked(7, e.grilleMagnetique);
    // Selecting the step last brings the menu back to it after a choice of item 6 or 7.
    menu->selectItem(ItemDuPas(e.pas));
}

void Redessine(const Edition& e, bool apercuAussi) {
    // The preview is refreshed on request only: callers pass false after a change of grid or
    // selection, which leaves the shape as it was.
    if (e.canevas)
        e.canevas->setNeedsDisplay();
    if (apercuAussi && e.apercu)
        e.apercu->setNeedsDisplay();
}

void ChoixGrille(Edition& e, int item) {
    if (item >= 0 && item < static_cast<int>(std::size(kPasGrille)))
        e.pas = static_cast<ai::int8>(kPasGrille[item]);
    else if (item == 6)
        e.grilleAffichee = !e.grilleAffichee;
    else if (item == 7)
        e.grilleMagnetique = !e.grilleMagnetique;
    MontreGrille(e);
    Redessine(e, false);
}

void ChoixOutil(Edition& e, ai::int32 outil) {
    e.outil = outil;
    MontreOutil(e);
}

void BasculeSymetrie(Edition& e) {
    // No point moves at the switch; the mode affects the edits that follow.
    e.symetrique = !e.symetrique;
    MontreSymetrie(e);
}

void ChoixElement(Edition& e, int element) {
    const Sorte sortes[] = {Sorte::Ancre, Sorte::In, Sorte::Out, Sorte::Debut};
    // The position in the list is the number the dialog handlers pass, and a number out of range
    // is brought to the nearest end.
    const Sorte voulue = sortes[std::clamp(element, 0, 3)];
    if (voulue == Sorte::Debut && !e.debut)
        return;
    const Element el = Decode(e, e.clique);
    // From the start point, point 0; with nothing selected, the list's point.
    const int i = el.sorte == Sorte::Debut ? 0 : el.sorte == Sorte::Rien ? NumeroSaisi(e) : el.i;
    e.clique = Code(voulue, i);
    MontreSelection(e);
    Redessine(e, false);
}

void ChoixNumero(Edition& e) {
    const int n = NumeroSaisi(e);
    const Sorte sorte = Decode(e, e.clique).sorte;
    // A selected handle kind is kept for the new point, so the same handle can be examined from
    // point to point; other selections become the anchor.
    e.clique = Code(sorte == Sorte::In || sorte == Sorte::Out ? sorte : Sorte::Ancre, n);
    MontreSelection(e);
    Redessine(e, false);
}

void SaisiePosition(Edition& e, int axe) {
    ui::Control* champ = axe == 0 ? e.positionX : e.positionY;
    const Element el = Decode(e, e.clique);
    if (!champ || el.sorte == Sorte::Rien)
        return;
    // Read before any coordinate changes, and applied as typed, without snapping to the grid.
    const ai::Real v = EnReel(LectureDuChamp(e, champ));
    if (el.sorte == Sorte::Debut) {
        (axe == 0 ? e.debut->h : e.debut->v) = v;
    } else {
        const int i = el.i, j = Partenaire(e, i);
        const Miroir m = MiroirAxe(e, axe);
        if (el.sorte == Sorte::Ancre) {
            // With symmetry on, an arrowhead point on the axis cannot leave it: any Y typed for it
            // becomes 0.
            const bool axeForce =
                e.symetrique && e.d.symetrie == Symetrie::AxeX && PointSurAxe(e, i) && axe == 1;
            FixeAncreAxe(e, i, axe, axeForce ? 0 : v);
            // The partner receives the mirrored value: Y = −5 on point 1 of 6 gives Y = 5 on point
            // 5. The last condition matters when the point is its own partner: on the diagonal the
            // other coordinate is set too, so X = 5 gives (5, 5), while on the X axis nothing more
            // is needed.
            if (e.symetrique && !axeForce && (!PointSurAxe(e, i) || m.axe != axe))
                FixeAncreAxe(e, j, m.axe, m.signe * v);
        } else {
            e.At(TableauAxe(el.sorte, axe), i) = v;
            if (e.symetrique)
                e.At(TableauAxe(SorteMiroir(el.sorte), m.axe), j) = m.signe * v;
        }
    }
    // Shows the stored value again, which may differ from the typed one when Y was forced to 0.
    MontreSelection(e);
    Redessine(e);
}

void BasculeAngle(Edition& e) {
    // The point comes from the number list, not from the selection code.
    const int i = NumeroSaisi(e);
    const int j = Partenaire(e, i);
    const bool axe = PointSurAxe(e, i);
    e.pointAngle = !e.pointAngle;
    if (e.pointAngle) {
        // To a corner: the handles go onto the anchor, on the partner too when symmetry is on. For
        // a point on the mirror line i and j are equal, and the second pass changes nothing.
        for (int k : {i, j}) {
            if (k != i && !e.symetrique)
                continue;
            e.At(kInH, k) = e.At(kOutH, k) = e.At(kX, k);
            e.At(kInV, k) = e.At(kOutV, k) = e.At(kY, k);
        }
    } else if (e.symetrique && axe && e.d.symetrie == Symetrie::AxeX) {
        // On the X axis the handles go one unit above and below the anchor, so that they mirror
        // each other.
        e.At(kInV, i) = e.At(kY, i) - 1;
        e.At(kOutV, i) = e.At(kY, i) + 1;
    } else if (e.symetrique && axe) {
        // On the diagonal: handles across it, so that each mirrors the other.
        e.At(kInH, i) = e.At(kX, i) + 1;
        // For a middle point at (12, 12) this gives In (13, 11) and Out (11, 13), each the other
        // with X and Y exchanged.
        e.At(kInV, i) = e.At(kY, i) - 1;
        e.At(kOutH, i) = e.At(kX, i) - 1;
        e.At(kOutV, i) = e.At(kY, i) + 1;
    } else {
        // An ordinary point gets horizontal handles one unit to each side. Only H is written,
        // since V already equals the anchor's on a corner point.
        e.At(kInH, i) = e.At(kX, i) + 1;
        e.At(kOutH, i) = e.At(kX, i) - 1;
        if (e.symetrique && e.d.symetrie == Symetrie::AxeX) {
            // The sides are reversed on the partner, because the mirror of an In handle is an Out
            // handle.
            e.At(kInH, j) = e.At(kX, j) - 1;
            e.At(kOutH, j) = e.At(kX, j) + 1;
        } else if (e.symetrique) {
            // Across the diagonal the partner's handles become vertical: In (13, 8) on the point
            // (12, 8) gives Out (8, 13) on (8, 12).
            Symetrise(e, {Sorte::In, i});
            Symetrise(e, {Sorte::Out, i});
        }
    }
    if (e.arrondiOuNon) {
        e.arrondiOuNon->setState(e.pointAngle ? 1 : 0);
        e.arrondiOuNon->setToolTip(e.pointAngle ? kBulleVersArrondi : kBulleVersAngle);
    }
    Redessine(e);
}

void ChoisitPredefinie(Edition& e, int k) {
    // A number without a shape leaves the current one untouched.
    if (k < 0 || k >= static_cast<int>(e.d.predefinies.size()))
        return;
    const FormePredefinie& f = e.d.predefinies[static_cast<std::size_t>(k)];
    const int n = static_cast<int>(f.points.size());
    for (int i = 0; i < n; ++i) {
        const PointPredefini& q = f.points[static_cast<std::size_t>(i)];
        // The values must stand in the order of the six arrays, since they are stored by position.
        const ai::Real valeurs[kNombreTableaux] = {q.x, q.y, q.inH, q.inV, q.outH, q.outV};
        for (int tab = 0; tab < kNombreTableaux; ++tab)
            e.t[tab][i] = valeurs[tab];
    }
    e.N = n;
    if (e.debut)
        *e.debut = f.debut;
    MontreNombrePoints(e);
    RemplitListePoints(e);
    // The old selection could name a point the new shape does not have, so point 0 is selected,
    // and the list and buttons below are set to agree.
    e.clique = 0;
    Texte(e.numero, "0");
    MarqueElement(e, Sorte::Ancre);
    Actif(e.numero, true);
    Redessine(e);
}

void PointSuivant(Edition& e, bool haut) {
    const int n = NombrePoints(e);
    const double v = LectureDuChamp(e, e.numero);
    // Steps from the number in the list and wraps at both ends: with 6 points, up from 5 gives 0
    // and down from 0 gives 5. Text that is not finite counts as 0.
    double suivant = std::round((std::isfinite(v) ? v : 0) + (haut ? 1 : -1));
    if (suivant > n - 1)
        suivant = 0;
    if (suivant < 0)
        suivant = n - 1;
    const int i = static_cast<int>(suivant);
    Texte(e.numero, TexteNombreG(i, "", e.c.p.VirguleOuPoint));
    const Sorte sorte = Decode(e, e.clique).sorte;
    // The same rule as in ChoixNumero: a handle stays the same kind of handle on the next point.
    e.clique = Code(sorte == Sorte::In || sorte == Sorte::Out ? sorte : Sorte::Ancre, i);
    MontreSelection(e);
    Redessine(e, false);
}

void InitialiseEdition(Edition& e) {
    // Resets the session's grid, selection and tool. The points, count and symmetry mode must
    // already be loaded, as they are only shown here.
    e.pas = 20;
    e.grilleMagnetique = true;
    e.grilleAffichee = true;
    MontreGrille(e);
    e.clique = 0;
    RemplitListePoints(e);
    Texte(e.numero, "0");
    Actif(e.numero, true);
    MontrePointAngle(e, 0);
    MontreSymetrie(e);
    Texte(e.positionX, "0");
    Texte(e.positionY, "0");
    ChoixOutil(e, 0);
    MarqueElement(e, Sorte::Ancre);
    MontreNombrePoints(e);
    Redessine(e);
}

void DefautEdition(Edition& e) {
    // Called after the points have been reloaded. Unlike InitialiseEdition it keeps the tool, the
    // grid's magnetism and, where possible, the selection.
    MontreNombrePoints(e);
    e.pas = 20;
    e.grilleAffichee = true;
    MontreGrille(e);
    // The list and the selection follow the committed count.
    RemplitListePoints(e);
    // Decode checks against the new count: a selected point 8 is dropped for point 0 when the
    // reloaded shape has 6 points, while an empty selection stays empty.
    if (e.clique != kRienSelectionne && Decode(e, e.clique).sorte == Sorte::Rien) {
        e.clique = 0;
        MontreSelection(e);
    }
    Redessine(e);
}

void CopiePoints(ai::Real* const vers[kNombreTableaux], ai::Real* const depuis[kNombreTableaux],
                 ai::int32 n) {
    // The count is clamped for the copy only; the caller's own variable is unchanged. Places
    // beyond it in the destination keep their old values, which NombrePoints keeps out of use.
    const int compte = std::clamp<int>(n, kMinPointsForme, kMaxPointsForme);
    for (int tab = 0; tab < kNombreTableaux; ++tab)
        std::copy_n(depuis[tab], compte, vers[tab]);
}
