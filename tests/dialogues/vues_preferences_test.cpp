// The preferences dialog's drawn views, from its interface file: what each
// draws (recorded through the toolkit's recording backend) for a few
// values, and what a click on each does.

#include "platform/toolkit/RecordingDrawing.h"
#include "tests/dialogues/dialogues_banc.h"
#include "tests/support/EncresDuDessin.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using platform::DrawOp;
using platform::MouseKind;
using platform::RecordingDrawing;
using Op = ui::BezierPath::Op;

class VuesPreferences : public BancDialogues {
protected:
    void SetUp() override {
        BancDialogues::SetUp();
        OuvrePreferences();
    }
    RecordingDrawing Dessine(const std::string& outlet) {
        RecordingDrawing d;
        Tk().draw(Vue(outlet), d);
        return d;
    }
    void Souris(const std::string& outlet, MouseKind sorte, ui::Point ou, int mods = 0) {
        Tk().mouse(Vue(outlet), sorte, ou, mods);
    }
    std::string Curseur() { return Tk().currentCursor().name(); }
    // Where the keyboard focus is among the dialog's fields.
    std::string Focus() {
        for (const char* champ : kChamps)
            if (Vue(champ).hasFocus())
                return champ;
        return "";
    }

    static constexpr const char* kChamps[] = {
        "PREzoneEpaisseur",  "PREzoneZoom",       "PREzoneCorps",     "PREzoneAttache",
        "PREzoneMargeHoriz", "PREzoneMargeVerti", "PREzoneDecalageX", "PREzoneDecalageY",
        "PREzoneArrondi",    "PREzoneMagnetisme"};
};

ui::Color TexteTheme(const Contexte& c) {
    return {c.theme.RougeTexteTheme, c.theme.VertTexteTheme, c.theme.BleuTexteTheme, 1};
}

// Each view outlet has the drawn view its class draws.
TEST_F(VuesPreferences, ChaqueVueEstDessineeParSaClasse) {
    const char* kVues[] = {
        "PREdessinCouleur", "PREdessinT",       "PREmotZoomNSView",    "PREmotDecalageX",
        "PREmotDecalageY",  "PREattacheNSView", "PREmargeHorizNSView", "PREmargeVertiNSView",
        "PREarrondiNSView", "PREcadre"};
    for (const char* vue : kVues) {
        EXPECT_NE(Vue(vue).drawnView(), nullptr) << vue;
        EXPECT_FALSE(EncresDuDessin(Dessine(vue)).empty()) << vue;
    }
}

// The six captions: black and a 40 % grey, whole whatever the tool and the
// interface brightness, within the 21 × 21 box; a click, with Command too,
// only focuses the field.
TEST_F(VuesPreferences, LesLegendesDonnentLeFocusASonChamp) {
    struct Cas {
        const char* vue;
        const char* champ;
    };
    const Cas kCas[] = {
        {"PREmotDecalageX", "PREzoneDecalageX"},      {"PREmotDecalageY", "PREzoneDecalageY"},
        {"PREattacheNSView", "PREzoneAttache"},       {"PREmargeHorizNSView", "PREzoneMargeHoriz"},
        {"PREmargeVertiNSView", "PREzoneMargeVerti"}, {"PREarrondiNSView", "PREzoneArrondi"},
    };
    for (const Cas& cas : kCas) {
        for (const bool sombre : {false, true}) {
            Ctx().theme.InterfaceSombre = sombre;
            Ctx().coque.OutilSelectionne = !sombre;
            const RecordingDrawing d = Dessine(cas.vue);
            std::vector<ui::Color> encres = EncresDuDessin(d);
            ASSERT_FALSE(encres.empty()) << cas.vue;
            for (const ui::Color& e : encres)
                EXPECT_TRUE(e == ui::Color::gray(0) || e == ui::Color::gray(0.4)) << cas.vue;
            EXPECT_TRUE(std::count(encres.begin(), encres.end(), ui::Color::gray(0.4)) > 0)
                << cas.vue;
            for (const DrawOp& op : d.ops())
                for (const auto& e : op.path.elements())
                    for (int i = 0; i < (e.op == Op::CurveTo ? 3
                                         : e.op == Op::Close ? 0
                                                             : 1);
                         ++i) {
                        EXPECT_GE(std::min(e.points[i].x, e.points[i].y), 0) << cas.vue;
                        EXPECT_LE(std::max(e.points[i].x, e.points[i].y), 21) << cas.vue;
                    }
        }
        for (const int mods : {0, ui::kCommandKey}) {
            Vue("PREnomCalque").selectText();
            const std::string avant = Texte(cas.champ);
            Souris(cas.vue, MouseKind::Down, {10, 10}, mods);
            EXPECT_EQ(Focus(), cas.champ) << cas.vue;
            EXPECT_EQ(Texte(cas.champ), avant) << cas.vue;
        }
        Souris(cas.vue, MouseKind::Entered, {10, 10});
        EXPECT_EQ(Curseur(), "main") << cas.vue;
        Souris(cas.vue, MouseKind::Exited, {30, 10});
        EXPECT_EQ(Curseur(), "fleche") << cas.vue;
    }
}

// The radius caption's corner: square at 0 (and for a radius that is not a
// number), rounded towards the corner when positive, away from it when
// negative; typing a radius redraws it.
TEST_F(VuesPreferences, LeRayonMontreUnCoinConvexeOuConcave) {
    constexpr ui::Point kCoin{3.5, 17.5};
    // How far from the corner the curve passes at its middle; −1 for no curve.
    auto milieu = [&](const RecordingDrawing& d) {
        for (const DrawOp& op : d.ops(DrawOp::Kind::Stroke)) {
            const auto& e = op.path.elements();
            for (std::size_t i = 1; i < e.size(); ++i)
                if (e[i].op == Op::CurveTo) {
                    const ui::Point a = e[i - 1].points[0], c1 = e[i].points[0],
                                    c2 = e[i].points[1], b = e[i].points[2];
                    const double x = (a.x + 3 * c1.x + 3 * c2.x + b.x) / 8;
                    const double y = (a.y + 3 * c1.y + 3 * c2.y + b.y) / 8;
                    return std::hypot(x - kCoin.x, y - kCoin.y);
                }
        }
        return -1.0;
    };
    // The chord between the arc's ends passes 8 / √2 from the corner.
    const double corde = 8 / std::sqrt(2.0);
    struct Cas {
        const char* tape;
        int signe;
    };
    for (const Cas cas : {Cas{"3", 1}, Cas{"-4", -1}, Cas{"0", 0}, Cas{"abc", 0}}) {
        Saisit("PREzoneArrondi", cas.tape);
        const double m = milieu(Dessine("PREarrondiNSView"));
        if (cas.signe == 0)
            EXPECT_EQ(m, -1) << cas.tape;
        else if (cas.signe > 0)
            EXPECT_LT(m, corde - 1) << cas.tape;
        else
            EXPECT_GT(m, corde + 1) << cas.tape;
    }
    Ctx().p.RadiusProv = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(milieu(Dessine("PREarrondiNSView")), -1);
}

// The size caption: the panel's pictogram of the provisional family, in the
// theme's text colour and a grey of 0.5; x ≤ 10 switches the family and the
// end buttons follow, beyond it the size field gets the focus.
TEST_F(VuesPreferences, LaLegendeDeLaTailleBasculeFlechesEtPoints) {
    auto ovale = [](const RecordingDrawing& d) {
        for (const DrawOp& op : d.ops(DrawOp::Kind::Fill))
            for (const auto& e : op.path.elements())
                if (e.op == Op::Oval)
                    return ui::Rect{e.points[0], {e.points[1].x, e.points[1].y}};
        return ui::Rect{};
    };
    Ctx().theme.RougeTexteTheme = 0.25f;
    Ctx().theme.VertTexteTheme = 0.5f;
    Ctx().theme.BleuTexteTheme = 0.75f;
    Ctx().coque.OutilSelectionne = false;
    const RecordingDrawing fleches = Dessine("PREmotZoomNSView");
    EXPECT_EQ(ovale(fleches), ui::makeRect(4, 2, 5, 5));
    for (const ui::Color& e : EncresDuDessin(fleches))
        EXPECT_TRUE(e == TexteTheme(Ctx()) || e == ui::Color::gray(0.5));

    Souris("PREmotZoomNSView", MouseKind::Entered, {10, 10});
    EXPECT_EQ(Curseur(), "main");
    EXPECT_EQ(Vue("PREmotZoomNSView").toolTip(), "Bascule Flèches/Points.");
    Souris("PREmotZoomNSView", MouseKind::Down, {10, 10});
    EXPECT_FALSE(Ctx().p.FlechesPointsProv);
    EXPECT_TRUE(Ctx().p.FlechesPointsDefaut);
    EXPECT_TRUE(Vue("PREFlElegant").isHidden());
    EXPECT_FALSE(Vue("PREPtRondPlein").isHidden());
    EXPECT_EQ(Vue("PREPtRondPlein").state(), 0);
    EXPECT_EQ(Vue("PREPtCroix").state(), 1);
    EXPECT_EQ(ovale(Dessine("PREmotZoomNSView")), ui::makeRect(2, 11, 7, 7));
    // Par défaut brings the arrowheads back, and the caption with them.
    Touche("PREdialogue", "d", ui::kCommandKey);
    EXPECT_TRUE(Vue("PREmotZoomNSView").needsDisplay());
    EXPECT_EQ(ovale(Dessine("PREmotZoomNSView")), ui::makeRect(4, 2, 5, 5));
    Souris("PREmotZoomNSView", MouseKind::Down, {10, 10});
    EXPECT_TRUE(Vue("PREmotZoomNSView").needsDisplay());

    Souris("PREmotZoomNSView", MouseKind::Moved, {10.5, 10});
    EXPECT_EQ(Vue("PREmotZoomNSView").toolTip(), "Taille des pointes par défaut (à partir de 0%).");
    Souris("PREmotZoomNSView", MouseKind::Down, {10.5, 10});
    EXPECT_FALSE(Ctx().p.FlechesPointsProv);
    EXPECT_EQ(Focus(), "PREzoneZoom");
    // OK commits the family the caption chose.
    Touche("PREdialogue", "\r");
    EXPECT_FALSE(Ctx().p.FlechesPointsDefaut);
    bool fleche = true;
    EXPECT_EQ(hote.preferences().suite()->GetBooleanPreference("BrenxOvr", "FouP", &fleche),
              ai::kNoErr);
    EXPECT_FALSE(fleche);
}

// The text-size preview: the capital T in the current text colour, half
// transparent without the tool, the small t in the theme's text colour,
// without anti-aliasing; the left zone opens the colour dialog, the right
// one focuses the size field.
TEST_F(VuesPreferences, LApercuDuCorpsOuvreLesCouleursOuLeChamp) {
    Ctx().p.TypeCouleurTexte = 1;
    Ctx().p.RougeTexte = 255;
    Ctx().p.VertTexte = 0;
    Ctx().p.BleuTexte = 51;
    for (const bool outil : {false, true}) {
        Ctx().coque.OutilSelectionne = outil;
        const RecordingDrawing d = Dessine("PREdessinT");
        const auto traits = d.ops(DrawOp::Kind::Stroke);
        ASSERT_EQ(traits.size(), 4u);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(traits[i].state.stroke, (ui::Color{1, 0, 0.2, outil ? 1.0 : 0.5}));
            EXPECT_EQ(traits[i].path.lineWidth, 3);
            EXPECT_LE(traits[i].path.elements()[1].points[0].x, 18);
            EXPECT_EQ(traits[i + 2].state.stroke, TexteTheme(Ctx()));
            EXPECT_GT(traits[i + 2].path.elements()[0].points[0].x, 18);
            EXPECT_FALSE(traits[i].state.antialiasing);
        }
    }
    Souris("PREdessinT", MouseKind::Entered, {20, 10});
    EXPECT_EQ(Curseur(), "main");
    Souris("PREdessinT", MouseKind::Down, {18.5, 10});
    EXPECT_EQ(Focus(), "PREzoneCorps");
    EXPECT_FALSE(Montree("COUdialogue"));
    Souris("PREdessinT", MouseKind::Down, {18, 10});
    EXPECT_TRUE(Montree("COUdialogue"));
    EXPECT_TRUE(Fenetre("COUdialogue").isKeyWindow());
}

// The engraved border: white, then 80 % black one unit in and up, both
// without anti-aliasing; it has no cursor of its own.
TEST_F(VuesPreferences, LeCadreGrave) {
    const RecordingDrawing d = Dessine("PREcadre");
    const auto traits = d.ops(DrawOp::Kind::Stroke);
    ASSERT_EQ(traits.size(), 2u);
    EXPECT_EQ(traits[0].state.stroke, ui::Color::gray(1));
    EXPECT_EQ(traits[0].path, ui::BezierPath::rect(ui::makeRect(1, 1, 368, 262)));
    EXPECT_EQ(traits[1].state.stroke, ui::Color::gray(0.2));
    EXPECT_EQ(traits[1].path, ui::BezierPath::rect(ui::makeRect(2, 2, 366, 262)));
    for (const DrawOp& op : traits)
        EXPECT_FALSE(op.state.antialiasing);
    EXPECT_TRUE(d.ops(DrawOp::Kind::Fill).empty());
}

// The border's lines run between the controls of the upper part: each lies
// within it or wholly outside it.
TEST_F(VuesPreferences, LeCadreGraveNeCoupeAucunControle) {
    const ui::Rect cadre = Vue("PREcadre").frame();
    const double x = cadre.origin.x, y = cadre.origin.y;
    const ui::Rect traits = ui::makeRect(x + 1, y + 1, 368, 263);
    const ui::Rect dedans = ui::makeRect(x + 3, y + 3, 364, 259);
    auto contient = [](const ui::Rect& a, const ui::Rect& b) {
        return b.origin.x >= a.origin.x && b.origin.y >= a.origin.y &&
               b.origin.x + b.size.width <= a.origin.x + a.size.width &&
               b.origin.y + b.size.height <= a.origin.y + a.size.height;
    };
    auto touche = [](const ui::Rect& a, const ui::Rect& b) {
        return b.origin.x < a.origin.x + a.size.width && a.origin.x < b.origin.x + b.size.width &&
               b.origin.y < a.origin.y + a.size.height && a.origin.y < b.origin.y + b.size.height;
    };
    const std::vector<platform::Widget*>& controles = Vue("PREzoneHaute").subviews();
    ASSERT_GT(controles.size(), 40u);
    for (const platform::Widget* controle : controles) {
        if (controle == &Vue("PREcadre"))
            continue;
        const ui::Rect f = controle->frame();
        EXPECT_TRUE(contient(dedans, f) || !touche(traits, f)) << controle->name();
    }
}

// Beside the thickness field, the button focuses it; beside the snapping
// distance, an image.
TEST_F(VuesPreferences, LeMotDeLEpaisseurEtLImageDuMagnetisme) {
    Vue("PREnomCalque").selectText();
    Clique("PREmotEpaisseur");
    EXPECT_EQ(Focus(), "PREzoneEpaisseur");
    EXPECT_EQ(Vue("PREmotEpaisseur").toolTip(), "Épaisseurs par défaut.");
    platform::Widget& aimant = Vue("PREmotMagnetisme");
    EXPECT_TRUE(aimant.is(ui::ControlKind::ImageView));
    EXPECT_EQ(aimant.imageName(), "Magnetisme.png");
    EXPECT_NE(Tk().imageNamed("Magnetisme.png"), nullptr);
    EXPECT_EQ(aimant.toolTip(), "Distance de magnétisme.");
}

// The colour box's left zone opens the colour dialog, its right zone
// focuses the thickness field; closing the colour dialog redraws the box
// and the preview, which show the colours it leaves.
TEST_F(VuesPreferences, LaCaseCouleurOuvreLesCouleursOuLEpaisseur) {
    Vue("PREnomCalque").selectText();
    Souris("PREdessinCouleur", MouseKind::Down, {20, 8});
    EXPECT_EQ(Focus(), "PREzoneEpaisseur");
    EXPECT_FALSE(Montree("COUdialogue"));
    Souris("PREdessinCouleur", MouseKind::Down, {4, 8});
    ASSERT_TRUE(Montree("COUdialogue"));
    Dessine("PREdessinCouleur");
    Dessine("PREdessinT");
    Touche("COUdialogue", "\x1b");
    EXPECT_FALSE(Montree("COUdialogue"));
    EXPECT_TRUE(Vue("PREdessinCouleur").needsDisplay());
    EXPECT_TRUE(Vue("PREdessinT").needsDisplay());
}

} // namespace
