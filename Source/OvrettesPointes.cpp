#include "Source/OvrettesPointes.h"

#include <algorithm>
#include <span>

namespace {

using ai::Real;
using ai::RealPoint;

// One point of a mark: anchor, In handle (towards the next point), Out
// handle (towards the previous one).
struct PointMarque {
    RealPoint p, in, out;
};

constexpr PointMarque Coin(Real h, Real v) {
    return {{h, v}, {h, v}, {h, v}};
}

// Handle length of a quarter circle of radius 2.5.
constexpr Real kPoignee = 1.3807119f;

constexpr PointMarque kElegante[] = {
    Coin(0, 0), Coin(4.890738f, 1.039558f),  Coin(8.572758f, 2.602483f),
    Coin(7, 0), Coin(8.572758f, -2.602483f), Coin(4.890738f, -1.039558f),
};

constexpr PointMarque kRond[] = {
    {{-2.5f, 0}, {-2.5f, kPoignee}, {-2.5f, -kPoignee}},
    {{0, 2.5f}, {kPoignee, 2.5f}, {-kPoignee, 2.5f}},
    {{2.5f, 0}, {2.5f, -kPoignee}, {2.5f, kPoignee}},
    {{0, -2.5f}, {-kPoignee, -2.5f}, {kPoignee, -2.5f}},
};

constexpr PointMarque kCarre[] = {
    Coin(-2.5f, -2.5f),
    Coin(2.5f, -2.5f),
    Coin(2.5f, 2.5f),
    Coin(-2.5f, 2.5f),
};

void Ecrit(Parametres& p, int i, const PointMarque& pt) {
    p.PtsFlecheX[i] = pt.p.h;
    p.PtsFlecheY[i] = pt.p.v;
    p.PtsFlecheInH[i] = pt.in.h;
    p.PtsFlecheInV[i] = pt.in.v;
    p.PtsFlecheOutH[i] = pt.out.h;
    p.PtsFlecheOutV[i] = pt.out.v;
}

void Marque(Parametres& p, std::span<const PointMarque> points, bool fermee, bool creuse,
            RealPoint debut) {
    p.NbPtsFleche = static_cast<ai::int32>(points.size());
    for (size_t i = 0; i < points.size(); ++i)
        Ecrit(p, static_cast<int>(i), points[i]);
    p.FlagFlecheFermee = fermee;
    p.FlagFlecheCreuse = creuse;
    p.DebutTraitSegment = debut;
}

// The open V and the triangle: arms of length 9 along h, half opening
// `degres`. At exactly 90° the arms fold onto the tip (the tangent would
// blow up), and so does the triangle's base.
void Chevron(Contexte& c, double degres, bool fermee, bool creuse, RealPoint base) {
    const Real angle = static_cast<Real>(degres);
    PointMarque haut = Coin(0, 0), bas = Coin(0, 0);
    if (angle == 90) {
        base = {0, 0};
    } else {
        const Real a = c.s.sAIRealMath->DegreeToRadian(angle);
        const Real y = 9 * c.s.sAIRealMath->RealSin(a) / c.s.sAIRealMath->RealCos(a);
        haut = Coin(9, y);
        bas = Coin(9, -y);
    }
    const PointMarque points[] = {haut, Coin(0, 0), bas};
    Marque(c.p, points, fermee, creuse, base);
}

// The points a drawing writes: never more than the arrays hold.
int NbPoints(ai::int32 n) {
    return std::clamp<ai::int32>(n, 0, kMaxPointsForme);
}

// The user's arrowhead, from its default copy.
void Editable(Parametres& p) {
    const int n = NbPoints(p.NbPtsFlecheEditDefaut);
    p.NbPtsFleche = n;
    std::copy_n(p.PtsFlecheEditXDefaut, n, p.PtsFlecheX);
    std::copy_n(p.PtsFlecheEditYDefaut, n, p.PtsFlecheY);
    std::copy_n(p.PtsFlecheEditInHDefaut, n, p.PtsFlecheInH);
    std::copy_n(p.PtsFlecheEditInVDefaut, n, p.PtsFlecheInV);
    std::copy_n(p.PtsFlecheEditOutHDefaut, n, p.PtsFlecheOutH);
    std::copy_n(p.PtsFlecheEditOutVDefaut, n, p.PtsFlecheOutV);
    p.FlagFlecheFermee = p.FlagFlecheEditableFermee;
    p.FlagFlecheCreuse = p.FlagFlecheEditableCreuse;
    p.DebutTraitSegment = p.DebutTraitEditableSegment;
}

} // namespace

void PointesParDefaut(Contexte& c, ai::int32 numero) {
    if (numero < 0 || numero > 3)
        return;
    Parametres& p = c.p;
    p.NumeroFlecheDefaut = numero;
    if (!p.FlechesPoints) {
        // Points: round for kinds 0 and 1, square for 2 and 3; odd kinds hollow.
        Marque(p, numero < 2 ? std::span<const PointMarque>(kRond) : kCarre, true, numero % 2 == 1,
               {2.5f, 0});
        return;
    }
    switch (numero) {
    case 0:
        Marque(p, kElegante, true, false, {7, 0});
        break;
    case 1:
        Chevron(c, p.AnglePointe1, false, true, {0, 0});
        break;
    case 2:
        Chevron(c, p.AnglePointe2, true, p.FlagFlechePleinCreuxCreuse, {9, 0});
        break;
    default:
        Editable(p);
        break;
    }
}

ai::Err TracePointe(Contexte& c, const ai::RealMatrix& matrix, ai::ArtHandle* handle) {
    if (!c.s.sAIArt->ValidArt(*handle, true))
        return ai::kNoErr;
    const Parametres& p = c.p;
    const int n = NbPoints(p.NbPtsFleche);
    ai::PathSegment segs[kMaxPointsForme];
    for (int i = 0; i < n; ++i) {
        const RealPoint ancre = {p.PtsFlecheX[i], p.PtsFlecheY[i]};
        // The host's in-handle comes before the anchor: that is the mark's Out.
        const RealPoint in = {p.PtsFlecheOutH[i], p.PtsFlecheOutV[i]};
        const RealPoint out = {p.PtsFlecheInH[i], p.PtsFlecheInV[i]};
        segs[i] = {ancre, in, out, in == ancre && out == ancre};
    }
    c.s.sAIPath->SetPathSegments(*handle, 0, static_cast<ai::int16>(n), segs);
    return c.s.sAITransformArt->TransformArt(*handle, matrix, 0, ai::kTransformObjects);
}

ai::Err TraceFlecheOuPoint(Contexte& c, ai::int8 ch, ai::RealPoint tip, ai::Real angle) {
    if (ch < 0 || ch >= kMaxHampes)
        return ai::kNoErr;
    ai::ArtHandle* bout = &c.t.AHBout[ch];
    if (!c.s.sAIArt->ValidArt(*bout, true) || c.p.Zoom <= 0)
        return ai::kNoErr;
    const Real s = static_cast<Real>(c.p.Zoom * 0.01);

    const int n = NbPoints(c.p.NbPtsFleche);
    c.s.sAIPath->SetPathSegmentCount(*bout, static_cast<ai::int16>(n));
    c.s.sAIPathStyle->SetPathStyle(*bout,
                                   c.p.FlagFlecheCreuse ? c.t.StyleHampe : c.t.StylePointePleine);
    c.s.sAIPath->SetPathClosed(*bout, c.p.FlagFlecheFermee);

    // Scale, then turn along the leader, then move onto the tip.
    const ai::RealMathSuite& math = *c.s.sAIRealMath;
    ai::RealMatrix m;
    math.SetMatrixScale(&m, s, s);
    math.ConcatMatrixRotate(&m, math.DegreeToRadian(angle));
    math.ConcatMatrixTranslate(&m, tip.h, tip.v);
    return TracePointe(c, m, bout);
}
