// What the panel's drawn views draw, recorded through the toolkit's
// recording backend: the opacity that tells whether the label tool is
// current, the inks of the interface brightness, the pictograms' box and a
// few telling primitives.

#include "platform/toolkit/RecordingDrawing.h"
#include "tests/support/EncresDuDessin.h"
#include "tests/vues/vues_banc.h"
#include "views/BoutonReveilOvr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using platform::DrawOp;
using platform::RecordingDrawing;
using Op = ui::BezierPath::Op;

constexpr const char* kPictogrammes[] = {
    "BoutonDecalageXOvr", "BoutonDecalageYOvr",    "BoutonMargeXOvr",
    "BoutonMargeYOvr",    "BoutonLongueurAttache", "BoutonLongueurHampe",
    "BoutonAngleOvr",     "BoutonFlechePointOvr",  "DessinTOvr",
};

// Every point a path reaches, the far corner of rectangles and ovals included.
std::vector<ui::Point> Points(const ui::BezierPath& chemin) {
    std::vector<ui::Point> points;
    for (const auto& e : chemin.elements()) {
        switch (e.op) {
        case Op::MoveTo:
        case Op::LineTo:
            points.push_back(e.points[0]);
            break;
        case Op::CurveTo:
            points.insert(points.end(), e.points, e.points + 3);
            break;
        case Op::Rect:
        case Op::Oval:
            points.push_back(e.points[0]);
            points.push_back({e.points[0].x + e.points[1].x, e.points[0].y + e.points[1].y});
            break;
        case Op::Close:
            break;
        }
    }
    return points;
}

class Dessins : public BancVues {
protected:
    RecordingDrawing Dessine(platform::Widget& vue) {
        RecordingDrawing d;
        Toolkit().draw(vue, d);
        return d;
    }
};

// Half opacity while another tool is current, whole while the label tool is;
// every stroke and fill within the 21 × 21 box.
TEST_F(Dessins, OpaciteEtBoite) {
    c.p.TypeCouleurTexte = 1;
    for (const char* classe : kPictogrammes) {
        platform::Widget& vue = Vue(classe);
        for (bool choisi : {false, true}) {
            c.coque.OutilSelectionne = choisi;
            const RecordingDrawing d = Dessine(vue);
            const std::vector<ui::Color> encres = EncresDuDessin(d);
            ASSERT_FALSE(encres.empty()) << classe;
            for (const ui::Color& e : encres)
                EXPECT_EQ(e.alpha, choisi ? 1.0 : 0.5) << classe;
            for (const DrawOp& op : d.ops())
                for (ui::Point p : Points(op.path)) {
                    EXPECT_GE(std::min(p.x, p.y), 0) << classe;
                    EXPECT_LE(std::max(p.x, p.y), 21) << classe;
                }
        }
    }
}

// The margin pictogram: its frame in the secondary grey, the rest in the
// foreground, both following the interface brightness.
TEST_F(Dessins, EncresDeLaMarge) {
    c.coque.OutilSelectionne = true;
    platform::Widget& vue = Vue("BoutonMargeXOvr");
    for (bool sombre : {false, true}) {
        c.theme.InterfaceSombre = sombre;
        const RecordingDrawing d = Dessine(vue);
        const auto traits = d.ops(DrawOp::Kind::Stroke);
        const auto cadre = std::find_if(traits.begin(), traits.end(), [](const DrawOp& op) {
            return op.path.elements().size() == 1 && op.path.elements()[0].op == Op::Rect;
        });
        ASSERT_NE(cadre, traits.end());
        EXPECT_EQ(cadre->path.elements()[0].points[0], (ui::Point{2.5, 2.5}));
        EXPECT_EQ(cadre->state.stroke, ui::Color::gray(sombre ? 0.6 : 0.4));
        for (const DrawOp& op : traits)
            if (&op != &*cadre) {
                EXPECT_EQ(op.state.stroke, ui::Color::gray(sombre ? 1 : 0));
            }
        EXPECT_TRUE(d.state().antialiasing);
    }
}

// The attach line 3 units thick in the leader direction; nothing for an unknown kind.
TEST_F(Dessins, AttacheSuitLeTypeDeHampes) {
    platform::Widget& vue = Vue("BoutonLongueurAttache");
    std::vector<ui::Point> bouts;
    for (ai::int32 type : {0, 1, 2}) {
        c.p.TypeHampes = type;
        const RecordingDrawing d = Dessine(vue);
        const auto traits = d.ops(DrawOp::Kind::Stroke);
        const auto epais = std::find_if(traits.begin(), traits.end(),
                                        [](const DrawOp& op) { return op.path.lineWidth == 3; });
        ASSERT_NE(epais, traits.end()) << type;
        const auto& e = epais->path.elements();
        ASSERT_EQ(e.size(), 2u);
        const ui::Point a = e[0].points[0], b = e[1].points[0];
        // Horizontal leaders get a vertical attach, the others a horizontal one.
        EXPECT_EQ(type == 1 ? a.x == b.x : a.y == b.y, true) << type;
        EXPECT_EQ(d.ops(DrawOp::Kind::Fill).size(), 1u) << type; // the arrowhead
    }
    c.p.TypeHampes = 3;
    EXPECT_TRUE(EncresDuDessin(Dessine(vue)).empty());
}

// The size view's switch shows the family in use.
TEST_F(Dessins, FlechesOuPoints) {
    platform::Widget& vue = Vue("BoutonFlechePointOvr");
    auto ovale = [](const RecordingDrawing& d) {
        for (const DrawOp& op : d.ops(DrawOp::Kind::Fill))
            for (const auto& e : op.path.elements())
                if (e.op == Op::Oval)
                    return ui::Rect{e.points[0], {e.points[1].x, e.points[1].y}};
        return ui::Rect{};
    };
    c.p.FlechesPoints = true;
    EXPECT_EQ(ovale(Dessine(vue)), ui::makeRect(4, 2, 5, 5));
    c.p.FlechesPoints = false;
    const RecordingDrawing points = Dessine(vue);
    EXPECT_EQ(ovale(points), ui::makeRect(2, 11, 7, 7));
    const auto carres = points.ops(DrawOp::Kind::Stroke);
    EXPECT_TRUE(std::any_of(carres.begin(), carres.end(),
                            [](const DrawOp& op) { return op.path.elements()[0].op == Op::Rect; }));
}

// The T in the text colour's screen preview, without anti-aliasing.
TEST_F(Dessins, TDansLaCouleurDuTexte) {
    c.coque.OutilSelectionne = false;
    c.p.TypeCouleurTexte = 1;
    c.p.RougeTexte = 0;
    c.p.VertTexte = 120;
    c.p.BleuTexte = 255;
    const RecordingDrawing d = Dessine(Vue("DessinTOvr", ui::makeRect(0, 0, 30, 21)));
    const auto pleins = d.ops(DrawOp::Kind::Fill);
    ASSERT_EQ(pleins.size(), 1u);
    EXPECT_EQ(pleins[0].state.fill, (ui::Color{0, 120 / 255.0, 1, 0.5}));
    EXPECT_FALSE(pleins[0].state.antialiasing);
    EXPECT_EQ(pleins[0].path.elements().size(), 2u); // bar and stem
}

// The veil: its bounds in the theme's panel colour at half opacity.
TEST_F(Dessins, Voile) {
    c.theme.RougeTheme = 0.25f;
    c.theme.VertTheme = 0.5f;
    c.theme.BleuTheme = 0.75f;
    c.theme.AlphaTheme = 1;
    const RecordingDrawing d = Dessine(Vue("BoutonReveilOvr", kCadreReveil));
    const auto pleins = d.ops(DrawOp::Kind::Fill);
    ASSERT_EQ(pleins.size(), 1u);
    EXPECT_EQ(pleins[0].state.fill, (ui::Color{0.25, 0.5, 0.75, 0.5}));
    EXPECT_EQ(pleins[0].path, ui::BezierPath::rect(ui::makeRect(0, 0, 480, 175)));
    EXPECT_TRUE(EncresDuDessin(Dessine(Vue("ClicZoneDecalageGauche"))).empty());
}

} // namespace
