// Leader geometry of the drawing pass, checked on the document's paths.

#include "Source/OvrettesTraces.h"
#include "tests/support/HoteDeTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using ai::RealPoint;

constexpr float kTol = 1e-3f;

class Hampes : public ::testing::Test {
protected:
    void SetUp() override {
        hote.Demarrer(c);
        c.p.Zoom = 150;
        c.p.DebutTraitSegment = {2, 0}; // start offset d = 1.5 · 2 = 3
        c.p.Epaisseur = 1.5;
        c.p.LongueurAttache = 10;
    }

    // N leader paths for clicks `clics`, cursor `curseur`.
    void Label(std::vector<RealPoint> clics, RealPoint curseur) {
        c.g.NombrePointesMultiples = static_cast<ai::int8>(clics.size());
        for (size_t i = 0; i < clics.size(); ++i) {
            c.g.Clic[i] = clics[i];
            c.t.AHHampe[i] = hote.NouveauChemin();
        }
        c.g.PositionCurseur = curseur;
    }

    void Passe() {
        for (int i = 0; i < c.g.NombrePointesMultiples; ++i)
            TraceFleche(c, static_cast<ai::int8>(i), c.g.Clic[i], c.p.AngleHampe[i], 1);
    }

    std::vector<RealPoint> Points(int i) { return hote.Sommets(c.t.AHHampe[i]); }

    HoteDeTest hote;
    Contexte c;
};

void ExpectPoints(const std::vector<RealPoint>& got, const std::vector<RealPoint>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].h, want[i].h, kTol) << "point " << i;
        EXPECT_NEAR(got[i].v, want[i].v, kTol) << "point " << i;
    }
}

struct CasOblique {
    float angle;
    double attache;
    std::vector<RealPoint> attendu; // tip (100, 100), length 50, offset 3
};

TEST_F(Hampes, UnSeulObliqueSelonAngleEtAttache) {
    const float r = std::sqrt(0.5f);
    // One case a row, its points as they run.
    // clang-format off
    const CasOblique cas[] = {
        {0, 10, {{103, 100}, {160, 100}}},
        {0, -10, {{103, 100}, {140, 100}}},
        {180, 10, {{97, 100}, {40, 100}}},
        {180, -10, {{97, 100}, {60, 100}}},
        {360, 10, {{103, 100}, {160, 100}}},
        {90, 0, {{100, 103}, {100, 150}}},
        {270, 0, {{100, 97}, {100, 50}}},
        {90, 10, {{100, 103}, {100, 150}, {110, 150}}},
        {270, -10, {{100, 97}, {100, 50}, {90, 50}}},
        {135, 10, {{100 - 3 * r, 100 + 3 * r}, {100 - 50 * r, 100 + 50 * r},
                   {100 - 50 * r - 10, 100 + 50 * r}}},
        {135, -10, {{100 - 3 * r, 100 + 3 * r}, {100 - 50 * r, 100 + 50 * r},
                    {100 - 50 * r + 10, 100 + 50 * r}}},
        {30, 10, {{100 + 3 * std::sqrt(3.f) / 2, 101.5f}, {100 + 25 * std::sqrt(3.f), 125},
                  {110 + 25 * std::sqrt(3.f), 125}}},
    };
    // clang-format on
    for (const CasOblique& k : cas) {
        SCOPED_TRACE(testing::Message() << "angle " << k.angle << " attache " << k.attache);
        c.p.LongueurAttache = k.attache;
        c.p.AngleHampe[0] = k.angle;
        c.p.LongueurHampe[0] = 50;
        Label({{100, 100}}, {200, 200});
        Passe();
        ExpectPoints(Points(0), k.attendu);
        // The elbow is the end of the sloped part, before any attach.
        const float rad = k.angle * static_cast<float>(ai::kPi) / 180;
        EXPECT_NEAR(c.t.FinHampe.h, 100 + 50 * std::cos(rad), kTol);
        EXPECT_NEAR(c.t.FinHampe.v, 100 + 50 * std::sin(rad), kTol);
    }
}

// The offset is the length of the whole start point: its y part counts too.
TEST_F(Hampes, DecalageDuDebutAvecUnYNonNul) {
    c.p.DebutTraitSegment = {1.2f, -1.6f}; // length 2: d = 1.5 · 2 = 3
    EXPECT_NEAR(DecalageDebutHampe(c), 3, kTol);
    c.p.AngleHampe[0] = 90;
    c.p.LongueurHampe[0] = 50;
    Label({{100, 100}}, {200, 200});
    Passe();
    ExpectPoints(Points(0), {{100, 103}, {100, 150}, {110, 150}});
}

TEST_F(Hampes, TailleNulleCommenceAuBout) {
    c.p.Zoom = 0;
    c.p.AngleHampe[0] = 45;
    c.p.LongueurHampe[0] = 20;
    Label({{10, 20}}, {100, 100});
    Passe();
    EXPECT_EQ(Points(0).front(), (RealPoint{10, 20}));
}

TEST_F(Hampes, SecondObliqueVaAuCoudeDuPremier) {
    c.p.AngleHampe[0] = 90;
    c.p.LongueurHampe[0] = 50;
    c.p.AngleHampe[1] = 10; // ignored: leader 1 goes straight to leader 0's elbow
    c.p.LongueurHampe[1] = 999;
    c.p.LongueurAttache = 0;
    Label({{100, 100}, {200, 100}}, {150, 150});
    Passe();
    ExpectPoints(Points(0), {{100, 103}, {100, 150}});
    const float dh = 3 * std::cos(10 * static_cast<float>(ai::kPi) / 180);
    const float dv = 3 * std::sin(10 * static_cast<float>(ai::kPi) / 180);
    ExpectPoints(Points(1), {{200 + dh, 100 + dv}, {100, 150}});
}

TEST_F(Hampes, TroisVerticalesDeDroiteAGauche) {
    c.p.TypeHampes = 2;
    c.g.FlagOrientation = false;
    Label({{300, 100}, {200, 100}, {100, 100}}, {400, 180});
    Passe();
    // Reversed: path 0 draws the third click, path 2 the first and carries.
    ExpectPoints(Points(0), {{100, 103}, {100, 180}});
    ExpectPoints(Points(1), {{200, 103}, {200, 180}});
    ExpectPoints(Points(2), {{300, 103}, {300, 180}, {400, 180}});
}

TEST_F(Hampes, VerticalesOrientationPorteurAGauche) {
    c.p.TypeHampes = 2;
    c.g.FlagOrientation = true;
    Label({{100, 100}, {300, 100}}, {50, 20});
    Passe();
    // The cursor is below: the start offset goes down.
    ExpectPoints(Points(0), {{100, 97}, {100, 20}, {50, 20}});
    ExpectPoints(Points(1), {{300, 97}, {300, 20}});
}

TEST_F(Hampes, VerticaleCurseurAuNiveauDuBout) {
    c.p.TypeHampes = 2;
    Label({{100, 100}}, {150, 100});
    Passe();
    // Not above the tip, so the offset goes downwards.
    ExpectPoints(Points(0), {{100, 97}, {100, 100}, {150, 100}});
}

TEST_F(Hampes, HorizontalesSuiventLeCoudeDuPorteur) {
    c.p.TypeHampes = 1;
    c.g.FlagOrientation = false; // carrier: leader 0
    Label({{100, 100}, {110, 60}}, {200, 150});
    Passe();
    ExpectPoints(Points(0), {{103, 100}, {200, 100}, {200, 150}});
    ExpectPoints(Points(1), {{113, 60}, {200, 60}});
}

TEST_F(Hampes, HorizontalesPorteurDernierSuitLaPassePrecedente) {
    c.p.TypeHampes = 1;
    c.g.FlagOrientation = true; // carrier: leader N−1, drawn after the others
    Label({{300, 100}, {310, 60}}, {200, 150});
    Passe();
    // First pass: the carrier had no elbow yet; leader 0 ends on the cursor's vertical.
    ExpectPoints(Points(0), {{297, 100}, {200, 100}});
    ExpectPoints(Points(1), {{307, 60}, {200, 60}, {200, 150}});
    c.g.PositionCurseur = {150, 150};
    Passe();
    // Leader 0 follows the carrier's elbow of the previous pass.
    ExpectPoints(Points(0), {{297, 100}, {200, 100}});
    ExpectPoints(Points(1), {{307, 60}, {150, 60}, {150, 150}});
}

TEST_F(Hampes, CheminDisparuNeDessineRien) {
    c.p.AngleHampe[0] = 30;
    c.p.LongueurHampe[0] = 40;
    Label({{0, 0}}, {50, 50});
    hote.Detruire(c.t.AHHampe[0]);
    EXPECT_EQ(TraceHampeNormale(c, 0, &c.t.AHHampe[0]), ai::kNoErr);
    EXPECT_EQ(TraceFleche(c, 0, c.g.Clic[0], 30, 1), ai::kNoErr);
}

TEST_F(Hampes, StyleEtEpaisseur) {
    c.p.AngleHampe[0] = 30;
    c.p.LongueurHampe[0] = 40;
    Label({{0, 0}}, {50, 50});
    Passe();
    EXPECT_FLOAT_EQ(c.t.StyleHampe.stroke.width, 1.5f);
    EXPECT_FLOAT_EQ(c.t.StyleOvrette.stroke.width, 1.5f);
    EXPECT_FLOAT_EQ(hote.Style(c.t.AHHampe[0]).stroke.width, 1.5f);
}

} // namespace
