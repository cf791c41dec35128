// Arrowheads and points: the outline of each kind, drawn at a leader tip.

#include "Source/Couleurs.h"
#include "Source/OvrettesPointes.h"
#include "Source/OvrettesTraces.h"
#include "tests/support/HoteDeTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using ai::RealPoint;

// Placed coordinates go through sine, cosine and float rounding, so they are compared within this
// tolerance. Cases at angle 0 and zoom 100 can use exact equality instead.
constexpr float kTol = 1e-3f;

// Where a point of the mark's own coordinates lands: scaled, turned by
// `angle` degrees, moved onto the tip.
RealPoint Place(RealPoint p, RealPoint tip, float angle, float echelle) {
    const double a = angle * ai::kPi / 180;
    // Scaling comes before the turn and the move, so the tip itself never shifts with the zoom.
    // For example, (-2.5, 0) at 90 degrees and scale 1 on tip (10, 20) gives x = -2.5, y = 0 and
    // lands at (10, 17.5).
    const double x = echelle * p.h, y = echelle * p.v;
    return {static_cast<float>(tip.h + x * std::cos(a) - y * std::sin(a)),
            static_cast<float>(tip.v + x * std::sin(a) + y * std::cos(a))};
}

void ExpectPres(RealPoint lu, RealPoint attendu, const char* quoi) {
    EXPECT_NEAR(lu.h, attendu.h, kTol) << quoi;
    EXPECT_NEAR(lu.v, attendu.v, kTol) << quoi;
}

// Each test first loads a mark with PointesParDefaut, which fills the current point parameters for
// a kind number, and then draws it with TraceFlecheOuPoint into the path AHBout[0]. The results
// are read back from the host as segments, closure and style. Loading has to come before drawing,
// because drawing takes only the tip and the angle as arguments and finds the outline in the
// context.
class Pointes : public ::testing::Test {
protected:
    void SetUp() override {
        hote.Demarrer(c);
        c.p.FlechesPoints = true;
        c.p.AnglePointe1 = 45;
        c.p.AnglePointe2 = 17;
        c.p.FlagFlechePleinCreuxCreuse = true;
        c.p.Zoom = 100;
        // The stroke and fill colours differ, so that a style shows which it is.
        c.p.TypeCouleurContours = kTypeGris;
        c.p.GrisContour = 100;
        c.p.TypeCouleurFonds = kTypeGris;
        c.p.GrisFond = 20;
        c.p.AvecFond = true;
        // The colour parameters above are set before these two calls, since the style checks rely
        // on the colours being in place from here on.
        InitStylesOvrettes(c);
        RecalculeCouleurs(c);
        // Most tests here call the mark drawing directly, without the leader pass that copies
        // Epaisseur into this style, so the width is set by hand.
        c.t.StyleHampe.stroke.width = 1.5f;
        c.t.AHBout[0] = hote.NouveauChemin();
    }

    // The factory user-drawn arrowhead.
    void FlecheUtilisateur() {
        // Each row is x, y, In h, In v, Out h, Out v. In leads towards the next point and Out
        // comes from the previous one, so rows 1 and 5, and rows 2 and 4, mirror each other in y
        // with In and Out exchanged.
        const float pts[6][6] = {{0, 0, 0, 0, 0, 0},
                                 {11, -4.5f, 14.6f, -5.8f, 11, -4.5f},
                                 {13, -2, 10.7f, -1.4f, 15.25f, -2.55f},
                                 {2, 0, 2, 0, 2, 0},
                                 {13, 2, 15.25f, 2.55f, 10.7f, 1.4f},
                                 {11, 4.5f, 11, 4.5f, 14.6f, 5.8f}};
        Parametres& p = c.p;
        p.NbPtsFlecheEditDefaut = 6;
        for (int i = 0; i < 6; ++i) {
            p.PtsFlecheEditXDefaut[i] = pts[i][0];
            p.PtsFlecheEditYDefaut[i] = pts[i][1];
            p.PtsFlecheEditInHDefaut[i] = pts[i][2];
            p.PtsFlecheEditInVDefaut[i] = pts[i][3];
            p.PtsFlecheEditOutHDefaut[i] = pts[i][4];
            p.PtsFlecheEditOutVDefaut[i] = pts[i][5];
        }
        p.FlagFlecheEditableFermee = true;
        p.FlagFlecheEditableCreuse = false;
        // The leader starts at (2, 0), the same place as point 3 of the outline, so the line meets
        // the arrow in its notch.
        p.DebutTraitEditableSegment = {2, 0};
    }

    std::vector<ai::PathSegment> Bout() { return hote.Segments(c.t.AHBout[0]); }

    HoteDeTest hote;
    Contexte c;
};

// One mark and what drawing it must give. The mode and number select the mark, while pi, pj and
// debut are in the mark's own coordinates, before zoom, angle and tip are applied.
struct CasMarque {
    const char* nom;
    bool fleches;
    ai::int32 numero;
    bool triangleCreux; // FlagFlechePleinCreuxCreuse
    int nombre;
    bool fermee, creuse;
    int i, j; // two anchors checked
    RealPoint pi, pj;
    RealPoint debut;
};

// Half the height of the triangle at its base, 9 points from the tip, with the half-angle
// AnglePointe2 = 17: 9 × 0.3057 = 2.75.
const float kTan17 = 9 * std::tan(17 * static_cast<float>(ai::kPi) / 180);

// The last column is where the leader begins: the notch of an arrow, the base of a triangle at 9,
// the rim of a dot or square at 2.5, and the tip itself for the open vector, which has nothing to
// hide the line.
const CasMarque kMarques[] = {
    {"élégante", true, 0, true, 6, true, false, 2, 3, {8.572758f, 2.602483f}, {7, 0}, {7, 0}},
    {"vecteur 45°", true, 1, true, 3, false, true, 0, 2, {9, 9}, {9, -9}, {0, 0}},
    {"triangle creux", true, 2, true, 3, true, true, 0, 2, {9, kTan17}, {9, -kTan17}, {9, 0}},
    {"triangle plein", true, 2, false, 3, true, false, 0, 1, {9, kTan17}, {0, 0}, {9, 0}},
    {"utilisateur", true, 3, true, 6, true, false, 1, 4, {11, -4.5f}, {13, 2}, {2, 0}},
    {"rond plein", false, 0, true, 4, true, false, 0, 1, {-2.5f, 0}, {0, 2.5f}, {2.5f, 0}},
    {"rond vide", false, 1, true, 4, true, true, 2, 3, {2.5f, 0}, {0, -2.5f}, {2.5f, 0}},
    {"carré plein", false, 2, false, 4, true, false, 0, 2, {-2.5f, -2.5f}, {2.5f, 2.5f}, {2.5f, 0}},
    {"carré vide", false, 3, false, 4, true, true, 1, 3, {2.5f, -2.5f}, {-2.5f, 2.5f}, {2.5f, 0}},
};

// Where the tool reads a label's tip back from its arrowhead path.
RealPoint PointeLue(const CasMarque& k, const std::vector<ai::PathSegment>& s) {
    // Points 0 and 2 of a dot or square are opposite each other, so their middle is the centre,
    // and a point mark is centred on the tip.
    if (!k.fleches)
        return {(s[0].p.h + s[2].p.h) / 2, (s[0].p.v + s[2].p.v) / 2};
    // The vector and the triangle are listed from one barb through the tip to the other, which
    // puts the tip at index 1. The other two arrows start at the tip.
    return k.numero == 1 || k.numero == 2 ? s[1].p : s[0].p;
}

TEST_F(Pointes, ContourDeChaqueGenreAuBout) {
    FlecheUtilisateur();
    const RealPoint tip = {100, 50};
    const float angles[] = {0, 30, 135, -90};
    const double zooms[] = {100, 200, 37.5};
    for (const CasMarque& k : kMarques) {
        c.p.FlechesPoints = k.fleches;
        // This flag must be set before PointesParDefaut, which uses it to decide whether the
        // triangle is loaded hollow or filled.
        c.p.FlagFlechePleinCreuxCreuse = k.triangleCreux;
        PointesParDefaut(c, k.numero);
        EXPECT_EQ(c.p.NumeroFlecheDefaut, k.numero);
        ExpectPres(c.p.DebutTraitSegment, k.debut, k.nom);
        for (float angle : angles) {
            // The mark is loaded once and drawn twelve times, so a draw that altered the loaded
            // points would spoil the next one. The same path is also reused from kind to kind, so
            // segment count, closure and style must all be replaced.
            for (double zoom : zooms) {
                SCOPED_TRACE(testing::Message()
                             << k.nom << ", angle " << angle << ", zoom " << zoom);
                c.p.Zoom = zoom;
                EXPECT_EQ(TraceFlecheOuPoint(c, 0, tip, angle), ai::kNoErr);
                const std::vector<ai::PathSegment> s = Bout();
                // This has to be an assertion that stops the test, because the indexes below would
                // otherwise run past the end of a short outline.
                ASSERT_EQ(s.size(), static_cast<size_t>(k.nombre));
                const float e = static_cast<float>(zoom / 100);
                ExpectPres(s[static_cast<size_t>(k.i)].p, Place(k.pi, tip, angle, e), "i");
                ExpectPres(s[static_cast<size_t>(k.j)].p, Place(k.pj, tip, angle, e), "j");
                ExpectPres(PointeLue(k, s), tip, "pointe");
                EXPECT_EQ(hote.Ferme(c.t.AHBout[0]), k.fermee);

                const ai::PathStyle st = hote.Style(c.t.AHBout[0]);
                EXPECT_EQ(st.fillPaint, !k.creuse);
                EXPECT_EQ(st.strokePaint, k.creuse);
                if (k.creuse) {
                    // Stroke widths are not scaled with the mark.
                    EXPECT_EQ(st.stroke.width, 1.5f);
                    EXPECT_EQ(st.stroke.color, c.t.StyleHampe.stroke.color);
                } else {
                    // A filled mark takes the leader's stroke colour, not the label's fill colour,
                    // so that arrow and line look like one piece.
                    EXPECT_EQ(st.fill.color, c.t.StyleHampe.stroke.color);
                }
            }
        }
    }
}

// In and Out are named the opposite way round from the host's handles, and this test fixes the
// exchange.
TEST_F(Pointes, LaPoigneeInDevientLaSortieDuSegment) {
    c.p.FlechesPoints = false;
    PointesParDefaut(c, 0);
    const RealPoint tip = {10, 20};
    ASSERT_EQ(TraceFlecheOuPoint(c, 0, tip, 90), ai::kNoErr);
    const std::vector<ai::PathSegment> s = Bout();
    ASSERT_EQ(s.size(), 4u);
    // Point 0, (−2.5, 0): In (−2.5, 1.3807119) is the host's out, Out its in.
    ExpectPres(s[0].out, Place({-2.5f, 1.3807119f}, tip, 90, 1), "out");
    ExpectPres(s[0].in, Place({-2.5f, -1.3807119f}, tip, 90, 1), "in");
    // So every curve of the dot is a quarter circle: its middle lies on the circle.
    for (ai::int16 b = 0; b < 4; ++b) {
        ai::RealBezier z;
        ASSERT_EQ(c.s.sAIPath->GetPathBezier(c.t.AHBout[0], b, &z), ai::kNoErr);
        RealPoint milieu;
        c.s.sAIRealBezier->Evaluate(z, 0.5f, &milieu);
        // In the mark's coordinates, the curve from (-2.5, 0) to (0, 2.5) has its middle at
        // (-1.768, 1.768), 2.5 from the centre. With the handles exchanged it would pass only
        // about 1.04 from the centre. Curve 3 is the one that closes the path back to point 0.
        EXPECT_NEAR(std::hypot(milieu.h - tip.h, milieu.v - tip.v), 2.5, 1e-3) << "courbe " << b;
    }
}

TEST_F(Pointes, FlecheUtilisateurDeVingtPoints) {
    c.p.NbPtsFlecheEditDefaut = 20;
    for (int i = 0; i < 20; ++i) {
        // In lies on the point itself and Out half a point before it, so the two handles can be
        // told apart after drawing.
        c.p.PtsFlecheEditXDefaut[i] = c.p.PtsFlecheEditInHDefaut[i] = static_cast<float>(i);
        c.p.PtsFlecheEditYDefaut[i] = c.p.PtsFlecheEditInVDefaut[i] = 1;
        c.p.PtsFlecheEditOutHDefaut[i] = static_cast<float>(i) - 0.5f;
        c.p.PtsFlecheEditOutVDefaut[i] = 1;
    }
    c.p.FlagFlecheEditableFermee = false;
    c.p.FlagFlecheEditableCreuse = true;
    PointesParDefaut(c, 3);
    ASSERT_EQ(TraceFlecheOuPoint(c, 0, {0, 0}, 0), ai::kNoErr);
    const std::vector<ai::PathSegment> s = Bout();
    ASSERT_EQ(s.size(), 20u);
    EXPECT_EQ(s[19].p, (RealPoint{19, 1}));
    // The host's in handle comes from Out: 19 - 0.5 = 18.5.
    EXPECT_EQ(s[19].in, (RealPoint{18.5f, 1}));
    EXPECT_FALSE(hote.Ferme(c.t.AHBout[0]));
}

// The tangent has no finite value at 90 degrees, so the barbs cannot be computed as usual. The
// rule is that the mark collapses onto the tip and the leader starts there too.
TEST_F(Pointes, DemiAngleDeQuatreVingtDixDegres) {
    c.p.AnglePointe1 = 90;
    c.p.AnglePointe2 = 90;
    for (ai::int32 numero : {1, 2}) {
        SCOPED_TRACE(numero);
        PointesParDefaut(c, numero);
        EXPECT_EQ(c.p.DebutTraitSegment, (RealPoint{0, 0}));
        ASSERT_EQ(TraceFlecheOuPoint(c, 0, {30, 40}, 60), ai::kNoErr);
        for (const ai::PathSegment& s : Bout())
            ExpectPres(s.p, {30, 40}, "sommet");
    }
}

// Valid kinds run from 0 to 3 in both modes. Outside that range the call must leave the whole
// parameter set untouched, not only the kind number.
TEST_F(Pointes, GenreHorsLimitesNeChangeRien) {
    PointesParDefaut(c, 0);
    const Parametres avant = c.p;
    PointesParDefaut(c, 4);
    PointesParDefaut(c, -1);
    EXPECT_EQ(c.p, avant);
}

TEST_F(Pointes, ChangerDeModeRefaitLaMarqueDuMemeGenre) {
    PointesParDefaut(c, 0);
    ASSERT_EQ(TraceFlecheOuPoint(c, 0, {0, 0}, 0), ai::kNoErr);
    ASSERT_EQ(Bout().size(), 6u);

    c.p.FlechesPoints = false;
    // Number 2 is a filled square in point mode and a triangle in arrow mode, so it is loaded
    // again after each switch. The hollow flag has to follow in both directions, or the square
    // would inherit or pass on the wrong style.
    PointesParDefaut(c, 2);
    ASSERT_EQ(TraceFlecheOuPoint(c, 0, {0, 0}, 0), ai::kNoErr);
    EXPECT_EQ(Bout().size(), 4u);
    EXPECT_FALSE(c.p.FlagFlecheCreuse);
    EXPECT_TRUE(hote.Style(c.t.AHBout[0]).fillPaint);

    c.p.FlechesPoints = true;
    PointesParDefaut(c, 2);
    ASSERT_EQ(TraceFlecheOuPoint(c, 0, {0, 0}, 0), ai::kNoErr);
    EXPECT_EQ(Bout().size(), 3u);
    EXPECT_TRUE(c.p.FlagFlecheCreuse);
}

// A zero or negative zoom is not an error: the call reports success and the previous outline
// stays. The new tip and angle would make any redraw visible.
TEST_F(Pointes, TailleNulleNeDessineRien) {
    PointesParDefaut(c, 0);
    ASSERT_EQ(TraceFlecheOuPoint(c, 0, {0, 0}, 0), ai::kNoErr);
    const std::vector<ai::PathSegment> avant = Bout();
    for (double zoom : {0.0, -50.0}) {
        c.p.Zoom = zoom;
        EXPECT_EQ(TraceFlecheOuPoint(c, 0, {80, 80}, 45), ai::kNoErr);
        EXPECT_EQ(Bout(), avant);
    }
}

// Both the outer call and TracePointe must accept a handle whose path is gone, and report success.
TEST_F(Pointes, CheminDisparuNeDessineRien) {
    PointesParDefaut(c, 0);
    hote.Detruire(c.t.AHBout[0]);
    EXPECT_EQ(TraceFlecheOuPoint(c, 0, {0, 0}, 0), ai::kNoErr);
    ai::ArtHandle disparu = c.t.AHBout[0];
    EXPECT_EQ(TracePointe(c, ai::RealMatrix{}, &disparu), ai::kNoErr);
}

TEST_F(Pointes, PasseDeDessinAvecUneHampeOblique) {
    c.p.TypeHampes = 0;
    c.p.Zoom = 200;
    c.p.Epaisseur = 2;
    c.p.AngleHampe[0] = 30;
    c.p.LongueurHampe[0] = 60;
    c.p.LongueurAttache = 10;
    // This also sets the leader's start offset, so it must run before the pass draws the leader.
    PointesParDefaut(c, 0);
    const RealPoint tip = {100, 100};
    c.g.NombrePointesMultiples = 1;
    c.g.Clic[0] = tip;
    c.g.PositionCurseur = {200, 200};
    c.t.AHHampe[0] = hote.NouveauChemin();

    TraceFleche(c, 0, tip, 30, 1);
    const std::vector<ai::PathSegment> hampe = hote.Segments(c.t.AHHampe[0]);
    const std::vector<ai::PathSegment> bout = Bout();
    ASSERT_EQ(hampe.size(), 3u);
    ASSERT_EQ(bout.size(), 6u);
    // The leader starts 2 × 7 points along its angle: in the arrow's notch.
    ExpectPres(hampe[0].p, Place({7, 0}, tip, 30, 2), "début");
    // With zoom 200 the offset is 14, so both points lie at (100 + 14 × 0.866, 100 + 14 × 0.5) =
    // (112.12, 107).
    ExpectPres(bout[3].p, hampe[0].p, "encoche");
    ExpectPres(bout[0].p, tip, "pointe");
    const ai::PathStyle st = hote.Style(c.t.AHBout[0]);
    EXPECT_TRUE(st.fillPaint);
    EXPECT_FALSE(st.strokePaint);
    EXPECT_EQ(st.fill.color, hote.Style(c.t.AHHampe[0]).stroke.color);
    // The zoom doubles the arrow and the offset but leaves the line width at Epaisseur.
    EXPECT_EQ(hote.Style(c.t.AHHampe[0]).stroke.width, 2);
}

} // namespace
