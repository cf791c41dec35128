// Label frames: the shape tracers on the document's paths, and the frame's
// place around the text for every leader kind.

#include "Source/OvrettesCadres.h"
#include "tests/drawing/texte_banc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

using ai::PathSegment;
using ai::RealPoint;

constexpr float kTol = 1e-3f;
constexpr float kK = 0.5522847771644592f;

void ExpectPoint(RealPoint got, RealPoint want, const char* quoi) {
    EXPECT_NEAR(got.h, want.h, kTol) << quoi;
    EXPECT_NEAR(got.v, want.v, kTol) << quoi;
}

void ExpectSegments(const std::vector<PathSegment>& got, const std::vector<PathSegment>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "segment " << i);
        ExpectPoint(got[i].p, want[i].p, "p");
        ExpectPoint(got[i].in, want[i].in, "in");
        ExpectPoint(got[i].out, want[i].out, "out");
    }
}

// The point halfway along the curve from segment a to segment b.
RealPoint Milieu(const PathSegment& a, const PathSegment& b) {
    return {(a.p.h + 3 * a.out.h + 3 * b.in.h + b.p.h) / 8,
            (a.p.v + 3 * a.out.v + 3 * b.in.v + b.p.v) / 8};
}

float Distance(RealPoint a, RealPoint b) {
    return std::hypot(a.h - b.h, a.v - b.v);
}

class Cadres : public BancEtiquette {
protected:
    std::vector<PathSegment> Cadre() { return hote.Segments(c.t.AHOvrette); }

    // A user corner of n points along a quarter circle of radius 12, with
    // handles that differ from their anchors so that swaps show.
    void CoinUtilisateur(int n) {
        c.p.NbPtsArrondiDefaut = n;
        for (int i = 0; i < n; ++i) {
            const float a = static_cast<float>(ai::kPi / 2 * i / (n - 1));
            c.p.PtsArrondiXDefaut[i] = 12 - 12 * std::sin(a);
            c.p.PtsArrondiYDefaut[i] = 12 - 12 * std::cos(a);
            c.p.PtsArrondiInHDefaut[i] = c.p.PtsArrondiXDefaut[i] - 1;
            c.p.PtsArrondiInVDefaut[i] = c.p.PtsArrondiYDefaut[i] + 0.5f;
            c.p.PtsArrondiOutHDefaut[i] = c.p.PtsArrondiXDefaut[i] + 2;
            c.p.PtsArrondiOutVDefaut[i] = c.p.PtsArrondiYDefaut[i] - 0.25f;
        }
        c.p.CoinHG = c.p.CoinHD = c.p.CoinBG = c.p.CoinBD = true;
    }
};

TEST_F(Cadres, RectangleArrondiPlusLargeQueLeTexte) {
    // A 6-point-wide text box with radius 5 widens to 10; the top and
    // bottom straight edges shrink to nothing.
    const float k = kK * 5;
    const std::vector<PathSegment> convexe = {
        {{-5, 15}, {-5, 15}, {-5, 15 + k}}, {{0, 20}, {-k, 20}, {0, 20}},
        {{0, 20}, {0, 20}, {k, 20}},        {{5, 15}, {5, 15 + k}, {5, 15}},
        {{5, -15}, {5, -15}, {5, -15 - k}}, {{0, -20}, {k, -20}, {0, -20}},
        {{0, -20}, {0, -20}, {-k, -20}},    {{-5, -15}, {-5, -15 - k}, {-5, -15}},
    };
    const std::vector<PathSegment> concave = {
        {{-5, 15}, {-5, 15}, {-5 + k, 15}}, {{0, 20}, {0, 20 - k}, {0, 20}},
        {{0, 20}, {0, 20}, {0, 20 - k}},    {{5, 15}, {5 - k, 15}, {5, 15}},
        {{5, -15}, {5, -15}, {5 - k, -15}}, {{0, -20}, {0, -20 + k}, {0, -20}},
        {{0, -20}, {0, -20}, {0, -20 + k}}, {{-5, -15}, {-5 + k, -15}, {-5, -15}},
    };
    struct Cas {
        float rayon;
        const std::vector<PathSegment>& attendu;
        RealPoint centreArc; // of the top-left corner's arc
    };
    for (const Cas& k5 : {Cas{5, convexe, {-5 + 5, 20 - 5}}, Cas{-5, concave, {-5, 20}}}) {
        SCOPED_TRACE(testing::Message() << "rayon " << k5.rayon);
        ASSERT_EQ(TraceRectangleArrondi(c, 6, 40, k5.rayon, 0, 0), ai::kNoErr);
        const std::vector<PathSegment> segs = Cadre();
        ExpectSegments(segs, k5.attendu);
        EXPECT_TRUE(hote.Ferme(c.t.AHOvrette));
        // Each corner is a quarter circle of radius 5: convex around a point
        // inside the frame, concave around the frame's corner.
        EXPECT_NEAR(Distance(Milieu(segs[0], segs[1]), k5.centreArc), 5, 0.01f);
    }
    // Centred elsewhere, the same outline moves there.
    ASSERT_EQ(TraceRectangleArrondi(c, 6, 40, 5, 100, 50), ai::kNoErr);
    const ai::RealRect b = hote.Bornes(c.t.AHOvrette);
    EXPECT_NEAR(b.left, 95, kTol);
    EXPECT_NEAR(b.right, 105, kTol);
    EXPECT_NEAR(b.top, 70, kTol);
    EXPECT_NEAR(b.bottom, 30, kTol);
}

TEST_F(Cadres, EllipsePasseParSesQuatrePoints) {
    ASSERT_EQ(TraceEllipse(c, 30, 10, 200, 100), ai::kNoErr);
    const std::vector<PathSegment> segs = Cadre();
    ASSERT_EQ(segs.size(), 4u);
    ExpectPoint(segs[0].p, {170, 100}, "gauche");
    ExpectPoint(segs[1].p, {200, 110}, "haut");
    ExpectPoint(segs[2].p, {230, 100}, "droite");
    ExpectPoint(segs[3].p, {200, 90}, "bas");
    for (int i = 0; i < 4; ++i) {
        const RealPoint m = Milieu(segs[i], segs[(i + 1) % 4]);
        const float x = (m.h - 200) / 30, y = (m.v - 100) / 10;
        EXPECT_NEAR(x * x + y * y, 1, 1e-3f) << "quart " << i;
    }
}

TEST_F(Cadres, CoinUtilisateurDansLesQuatreCoins) {
    CoinUtilisateur(5);
    const float w = 40, h = 15;
    ASSERT_EQ(TraceEditable(c, -w, h, 0, 0), ai::kNoErr);
    const std::vector<PathSegment> s = Cadre();
    ASSERT_EQ(s.size(), 20u);
    EXPECT_EQ(c.t.NbPtsRectangleArrondi, 20);
    const Parametres& p = c.p;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(testing::Message() << "point " << i);
        // Top-left quarter as stored; the stored In handle leads to the next
        // point, the host's out-handle.
        ExpectPoint(s[i].p, {p.PtsArrondiXDefaut[i] - w, h - p.PtsArrondiYDefaut[i]}, "p");
        ExpectPoint(s[i].out, {p.PtsArrondiInHDefaut[i] - w, h - p.PtsArrondiInVDefaut[i]}, "out");
        ExpectPoint(s[i].in, {p.PtsArrondiOutHDefaut[i] - w, h - p.PtsArrondiOutVDefaut[i]}, "in");
        // Bottom-left: mirrored and walked back, handles swapped.
        const PathSegment& bg = s[5 + 4 - i];
        ExpectPoint(bg.p, {s[i].p.h, -s[i].p.v}, "bg p");
        ExpectPoint(bg.in, {s[i].out.h, -s[i].out.v}, "bg in");
        // Bottom-right: the top-left turned by 180° in its own order.
        ExpectPoint(s[10 + i].p, {-s[i].p.h, -s[i].p.v}, "bd p");
        ExpectPoint(s[10 + i].out, {-s[i].out.h, -s[i].out.v}, "bd out");
        // Top-right: the top-left mirrored across the vertical axis.
        ExpectPoint(s[15 + 4 - i].p, {-s[i].p.h, s[i].p.v}, "hd p");
        ExpectPoint(s[15 + 4 - i].out, {-s[i].in.h, s[i].in.v}, "hd out");
    }
}

TEST_F(Cadres, CoinsCarresRemplacentLeursQuarts) {
    struct Cas {
        int n;
        bool hg, hd, bg, bd;
        int points;
    };
    const Cas cas[] = {
        {5, false, true, true, false, 12},
        {20, true, true, true, false, 61},
        {5, false, false, false, false, 4},
    };
    const float w = 30, h = 20;
    for (const Cas& k : cas) {
        SCOPED_TRACE(testing::Message() << k.n << " points, " << k.points << " attendus");
        CoinUtilisateur(k.n);
        // A longer outline first: nothing of it may survive.
        ASSERT_EQ(TraceEditable(c, w, h, 0, 0), ai::kNoErr);
        c.p.CoinHG = k.hg;
        c.p.CoinHD = k.hd;
        c.p.CoinBG = k.bg;
        c.p.CoinBD = k.bd;
        ASSERT_EQ(TraceEditable(c, w, h, 0, 0), ai::kNoErr);
        const std::vector<PathSegment> s = Cadre();
        ASSERT_EQ(static_cast<int>(s.size()), k.points);
        EXPECT_EQ(c.t.NbPtsRectangleArrondi, k.points);
        // Square corners sit where their quarter was, counter-clockwise
        // from the top left.
        size_t i = 0;
        const struct {
            bool dessine;
            RealPoint coin;
        } coins[] = {{k.hg, {-w, h}}, {k.bg, {-w, -h}}, {k.bd, {w, -h}}, {k.hd, {w, h}}};
        for (const auto& coin : coins) {
            if (coin.dessine) {
                i += static_cast<size_t>(k.n);
            } else {
                ExpectPoint(s[i].p, coin.coin, "coin carré");
                ++i;
            }
        }
    }
}

TEST_F(Cadres, TrapezeADroiteDuCurseur) {
    c.p.TypeHampes = 2;
    c.p.NumeroOvr = 3;
    c.t.LongueurOvrette = 46;
    c.t.HauteurOvrette = 16;
    c.g.PositionCurseur = {200, 100};
    for (bool droite : {true, false}) {
        SCOPED_TRACE(droite ? "à droite" : "à gauche");
        c.g.FlagOrientation = droite;
        ASSERT_EQ(TraceOvretteVerticale(c), ai::kNoErr);
        const std::vector<RealPoint> p = hote.Sommets(c.t.AHOvrette);
        ASSERT_EQ(p.size(), 4u);
        // Top side, then bottom side right to left.
        EXPECT_NEAR(p[0].v, 108, kTol);
        EXPECT_NEAR(p[1].v, 108, kTol);
        EXPECT_NEAR(p[2].v, 92, kTol);
        EXPECT_NEAR(p[3].v, 92, kTol);
        EXPECT_NEAR(p[2].h - p[3].h, 46, kTol);
        EXPECT_NEAR(p[1].h - p[0].h, 46 - 32 / std::sqrt(3.f), kTol);
        // Slanted sides at 60° to the base.
        EXPECT_NEAR((p[0].h - p[3].h) * std::sqrt(3.f), 16, kTol);
        EXPECT_NEAR((p[2].h - p[1].h) * std::sqrt(3.f), 16, kTol);
        // The side next to the cursor passes through it at mid-height.
        const RealPoint milieu =
            droite ? RealPoint{(p[0].h + p[3].h) / 2, 100} : RealPoint{(p[1].h + p[2].h) / 2, 100};
        ExpectPoint(milieu, c.g.PositionCurseur, "côté au curseur");
    }
}

TEST_F(Cadres, CheminDuCadreDisparu) {
    Oblique(30, 10);
    hote.Detruire(c.t.AHOvrette);
    c.t.LongueurOvrette = 40;
    c.t.HauteurOvrette = 20;
    EXPECT_EQ(TraceRectangle(c, 10, 10, 0, 0), ai::kNoErr);
    EXPECT_EQ(TraceRectangleArrondi(c, 10, 10, 3, 0, 0), ai::kNoErr);
    EXPECT_EQ(TraceEllipse(c, 10, 10, 0, 0), ai::kNoErr);
    EXPECT_EQ(TraceTrapeze(c, 10, 10, {}), ai::kNoErr);
    EXPECT_EQ(TraceEditable(c, 10, 10, 0, 0), ai::kNoErr);
    for (ai::int32 type : {0, 1, 2}) {
        c.p.TypeHampes = type;
        EXPECT_EQ(TraceFleche(c, 0, c.g.Clic[0], 30, 1), ai::kNoErr) << "leaders " << type;
    }
}

// How one label is laid out, and the point its frame must touch.
struct Disposition {
    const char* nom;
    std::function<void()> prepare;
    int cote;     // +1 the frame right of the point, −1 left; 0 above or below
    int dessus;   // when beside no side: +1 above, −1 below
    bool curseur; // the point is the cursor, else the reference leader's end
};

struct Forme {
    const char* nom;
    ai::int32 numero;
    double rayon;
    int points;
};

TEST_F(Cadres, AutourDuTexteChaqueFormeChaqueHampeChaqueCote) {
    auto verticales = [this](bool droite) {
        c.p.TypeHampes = 2;
        c.g.FlagOrientation = droite;
        Label({{100, 100}, {200, 110}}, {300, 180});
    };
    auto horizontales = [this](float v) {
        c.p.TypeHampes = 1;
        c.g.FlagOrientation = false;
        Label({{100, 100}, {110, 60}}, {200, v});
    };
    const Disposition dispositions[] = {
        {"oblique à droite", [this] { Oblique(30, 10); }, 1, 0, false},
        {"oblique à gauche", [this] { Oblique(150, 10); }, -1, 0, false},
        {"oblique, attache négative", [this] { Oblique(30, -10); }, -1, 0, false},
        {"oblique à 45°, sans attache", [this] { Oblique(45, 0); }, -1, 0, false},
        {"oblique à 135°, sans attache", [this] { Oblique(135, 0); }, 1, 0, false},
        {"verticales, à droite", [&] { verticales(true); }, 1, 0, true},
        {"verticales, à gauche", [&] { verticales(false); }, -1, 0, true},
        {"horizontales qui montent", [&] { horizontales(150); }, 0, 1, false},
        {"horizontales qui descendent", [&] { horizontales(20); }, 0, -1, false},
    };
    // The factory corner: a straight cut 12 points long on each side.
    CoinUtilisateur(2);
    c.p.PtsArrondiInHDefaut[0] = c.p.PtsArrondiOutHDefaut[0] = 12;
    c.p.PtsArrondiInVDefaut[0] = c.p.PtsArrondiOutVDefaut[0] = 0;
    c.p.PtsArrondiInHDefaut[1] = c.p.PtsArrondiOutHDefaut[1] = 0;
    c.p.PtsArrondiInVDefaut[1] = c.p.PtsArrondiOutVDefaut[1] = 12;
    const Forme formes[] = {
        {"rectangle", 1, 0, 4}, {"rectangle arrondi", 1, 5, 8}, {"rectangle creusé", 1, -5, 8},
        {"ellipse", 2, 0, 4},   {"trapèze", 3, 0, 4},           {"coin utilisateur", 4, 0, 8},
    };
    for (const Disposition& d : dispositions) {
        for (const Forme& f : formes) {
            SCOPED_TRACE(testing::Message() << d.nom << ", " << f.nom);
            c.p.NumeroOvr = f.numero;
            c.p.Radius = f.rayon;
            d.prepare();
            Passe();
            Passe(); // the carriers drawn last have their elbow from now on

            ASSERT_EQ(static_cast<int>(hote.Sommets(c.t.AHOvrette).size()), f.points);
            EXPECT_TRUE(hote.Ferme(c.t.AHOvrette));
            const ai::RealRect cadre = hote.Bornes(c.t.AHOvrette);
            const ai::RealRect texte = hote.Bornes(c.t.AHTexte);
            // The margins on every side: the frame is the text's box widened
            // by them, and the text sits in its middle (up to the small gap
            // between the font's middle and its anchor).
            EXPECT_NEAR(cadre.right - cadre.left, L(), kTol);
            EXPECT_NEAR(cadre.top - cadre.bottom, H(), kTol);
            EXPECT_NEAR(cadre.left + cadre.right, texte.left + texte.right, 2 * kTol);
            EXPECT_NEAR(cadre.top + cadre.bottom, texte.top + texte.bottom, 1.0);

            // The frame touches the leaders' end on its side; the
            // trapezoid's slanted side passes through it at mid-height.
            const RealPoint x = d.curseur ? c.g.PositionCurseur : Bout();
            const double biais = f.numero == 3 ? 0.5 * H() / std::sqrt(3.0) : 0;
            if (d.cote != 0) {
                const double bord = d.cote > 0 ? cadre.left + biais : cadre.right - biais;
                EXPECT_NEAR(bord, x.h, kTol);
                EXPECT_NEAR((cadre.top + cadre.bottom) / 2, x.v, kTol);
            } else {
                EXPECT_NEAR(d.dessus > 0 ? cadre.bottom : cadre.top, x.v, kTol);
                EXPECT_NEAR((cadre.left + cadre.right) / 2, x.h, kTol);
            }
        }
    }
}

} // namespace
