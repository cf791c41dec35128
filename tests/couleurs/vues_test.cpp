// What the colour dialog's drawn controls draw, as `montrer dessin` prints
// it, and what their mouse does: the ramp and the gradients cell by cell,
// the fill-off diagonal without knobs, the panel's box at half opacity, the
// angle views at given angles and their drags.

#include "banc_couleurs.h"

#include <gmock/gmock.h>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

class VuesCouleurs : public BancCouleurs {
protected:
    void SetUp() override {
        BancCouleurs::SetUp();
        Ouvre();
    }
    // The drawing lines of a view, without their "dessin OUTLET " prefix.
    std::vector<std::string> Dessin(const std::string& outlet) {
        std::vector<std::string> lignes;
        // The part cut off is \"dessin \", the outlet's name and one space: 7 + 19 + 1 = 27
        // characters for COUglissiereGrisOvr.
        for (const std::string& l : Tk().describeDrawing(Vue(outlet)))
            lignes.push_back(l.substr(std::string("dessin ").size() + outlet.size() + 1));
        return lignes;
    }
    // The fill colour set before each cell of a ramp or gradient: 46 cells.
    std::vector<std::string> Cellules(const std::string& outlet) {
        std::vector<std::string> couleurs;
        const std::vector<std::string> lignes = Dessin(outlet);
        // The search starts at the second line because a cell is recognised with the line before
        // it: a filled rectangle of height 4 just after its colour. Outlines and knobs don't fit
        // that pattern and are left out.
        for (std::size_t i = 1; i < lignes.size(); ++i)
            if (lignes[i].starts_with("remplir rectangle") && lignes[i].ends_with(" 4") &&
                lignes[i - 1].starts_with("couleur-remplissage"))
                couleurs.push_back(
                    lignes[i - 1].substr(std::string("couleur-remplissage ").size()));
        return couleurs;
    }
};

struct Degrade {
    const char* reglages; // script lines before the drawing
    const char* vue;
    // The two ends fix the direction of the strip: the first colour is at the left, the last at
    // the right.
    const char *premiere, *derniere; // cells 0 and 45
};

TEST_F(VuesCouleurs, RampsAndGradientsRunCellByCell) {
    // A gradient varies its own channel and takes the others from the current settings. With red
    // 255 and blue 0, the green strip runs from red to yellow. With black at 100 the cyan strip is
    // black at both ends, whereas the black strip still starts at white.
    const Degrade cas[] = {
        {"choisir COUtypeCouleur 0", "COUglissiereGrisOvr", "1 1 1 1", "0 0 0 1"},
        {"choisir COUtypeCouleur 1\nsaisir COUzoneRouge \"255\"\nsaisir COUzoneVert \"0\"\nsaisir "
         "COUzoneBleu \"0\"",
         "COUinterieurGlissiereVert", "1 0 0 1", "1 1 0 1"},
        {"choisir COUtypeCouleur 2\nsaisir COUzoneCyan \"0\"\nsaisir COUzoneMagenta \"0\"\n"
         "saisir COUzoneJaune \"0\"\nsaisir COUzoneNoir \"100\"",
         "COUinterieurGlissiereCyan", "0 0 0 1", "0 0 0 1"},
        {"choisir COUtypeCouleur 2\nsaisir COUzoneCyan \"0\"\nsaisir COUzoneMagenta \"0\"\n"
         "saisir COUzoneJaune \"0\"\nsaisir COUzoneNoir \"100\"",
         "COUinterieurGlissiereNoir", "1 1 1 1", "0 0 0 1"},
    };
    for (const Degrade& d : cas) {
        SCOPED_TRACE(d.vue);
        Joue(d.reglages);
        const std::vector<std::string> cellules = Cellules(d.vue);
        // The count is asserted first, since front() and back() need a list that is not empty.
        ASSERT_EQ(cellules.size(), 46u);
        EXPECT_EQ(cellules.front(), d.premiere);
        EXPECT_EQ(cellules.back(), d.derniere);
    }
    // The cyan gradient is black whatever the cyan: black 100 covers it.
    for (const std::string& cellule : Cellules("COUinterieurGlissiereCyan"))
        EXPECT_EQ(cellule, "0 0 0 1");
}

TEST_F(VuesCouleurs, TheGreyRampAndTheOutlineAtTheirPlaces) {
    Joue("choisir COUtypeCouleur 0");
    const std::vector<std::string> dessin = Dessin("COUglissiereGrisOvr");
    EXPECT_EQ(dessin[0], "lissage non");
    // The 46 cells share a width of 130, so each is 130 / 46 = 2.8261 wide. The last one starts at
    // 12 + 45 x 2.8261 = 139.1739 and ends at 142.
    EXPECT_THAT(dessin, Contains("remplir rectangle 12 2 2.8261 4"));
    EXPECT_THAT(dessin, Contains("remplir rectangle 139.1739 2 2.8261 4"));
    EXPECT_THAT(dessin, Contains("tracer rectangle 10 2 131 5 epaisseur 1 bout plat"));
    // The knob comes last so that it lies over the ramp and its outline.
    EXPECT_THAT(dessin.back(), HasSubstr("image \"GlissiereCurseur.png\""));
}

TEST_F(VuesCouleurs, WithoutFillTheBoxShowsTheDiagonalAndNoSliderAKnob) {
    Joue("choisir COUcontoursFondsOuTexte 1\nvue COUAvecSansFond appuyer 4 4");
    // The whole drawing is compared in order: a grey square, a white one inset by 1 on each side,
    // then three red lines side by side that make the thick diagonal. A leftover fill colour would
    // add a line and fail.
    EXPECT_THAT(Dessin("COUCaseCouleurOvr"),
                ElementsAre("lissage non", "couleur-remplissage 0.4 0.4 0.4 1",
                            "remplir rectangle 0 0 21 21", "couleur-remplissage 1 1 1 1",
                            "remplir rectangle 1 1 19 19", "couleur-trait 1 0 0 1",
                            "tracer depart 2 1 ligne 19 18 depart 1 1 ligne 19 19 depart 1 2 "
                            "ligne 18 19 epaisseur 1 bout plat"));
    for (const char* glissiere : {"COUglissiereRougeOvr", "COUglissiereVertOvr"})
        EXPECT_THAT(Dessin(glissiere), Not(Contains(HasSubstr("image")))) << glissiere;
    // The switch then shows the fill colour a click would bring back.
    EXPECT_THAT(Dessin("COUAvecSansFond"), Contains("couleur-remplissage 1 1 0.7843 1"));
    // A second press brings the fill back, and the two views trade roles: the switch now shows the
    // diagonal and the box shows a colour.
    Joue("vue COUAvecSansFond appuyer 4 4");
    EXPECT_THAT(Dessin("COUAvecSansFond"),
                Contains("tracer depart 2 1 ligne 12 11 depart 1 1 ligne 12 12 depart 1 2 "
                         "ligne 11 12 epaisseur 1 bout plat"));
    EXPECT_THAT(Dessin("COUCaseCouleurOvr"),
                Contains("remplir depart 2 2 ligne 18 2 ligne 19 19 ligne 2 19 fermer"));
}

TEST_F(VuesCouleurs, ThePanelsBoxIsHalfTransparentWithoutTheTool) {
    for (const bool outil : {true, false}) {
        SCOPED_TRACE(outil);
        ASSERT_EQ(hote.selectTool(outil ? "Outil Ovrettes" : "Adobe Select Tool"), ai::kNoErr);
        // A redraw is requested explicitly so that the description reflects the tool just
        // selected, not an earlier drawing.
        Vue("PANdessinCouleur").setNeedsDisplay();
        const std::string alpha = outil ? " 1" : " 0.5";
        int couleurs = 0;
        for (const std::string& l : Dessin("PANdessinCouleur"))
            if (l.find("couleur") == 0) {
                ++couleurs;
                // The alpha is the last number of a colour line. The text is cut from the last
                // space, that space included, which is why the expected string starts with one.
                EXPECT_EQ(l.substr(l.rfind(' ')), alpha) << l;
            }
        // The count guards the loop above, which would pass if the box set no colour at all.
        EXPECT_EQ(couleurs, 3); // stroke, outline and fill: frames are filled
    }
}

// Frames unfilled: the inner rectangle is opaque white whatever the tool,
// the stroke colour, the outline and the red steps follow the tool.
struct BoiteSansFond {
    const char* outil;
    const char* alpha;
};

TEST_F(VuesCouleurs, ThePanelsBoxWithoutFillKeepsItsWhiteOpaque) {
    const BoiteSansFond cas[] = {{"Outil Ovrettes", "1"}, {"Adobe Select Tool", "0.5"}};
    // The committed flag is changed, not the provisional one: the panel's box shows what is in
    // force while the dialog's edits wait for OK.
    Ctx().p.AvecFond = false;
    for (const BoiteSansFond& b : cas) {
        SCOPED_TRACE(b.outil);
        ASSERT_EQ(hote.selectTool(b.outil), ai::kNoErr);
        Vue("PANdessinCouleur").setNeedsDisplay();
        const std::string a = std::string(" ") + b.alpha;
        // The stroke's red of 220 gives 220 / 255 = 0.8627. The four red strokes form a staircase,
        // each one unit to the right of the last and three units higher, from 10 3 to 13 14.
        EXPECT_THAT(Dessin("PANdessinCouleur"),
                    ElementsAre("lissage non", "couleur-remplissage 0.8627 0 1" + a,
                                "remplir depart 7 0 ligne 16 0 ligne 16 17 ligne 7 17 fermer",
                                HasSubstr("couleur-trait"),
                                "tracer depart 7 0 ligne 16 0 ligne 16 17 ligne 7 17 fermer "
                                "epaisseur 1 bout plat",
                                "couleur-remplissage 1 1 1 1",
                                "remplir depart 10 3 ligne 14 3 ligne 14 15 ligne 10 15 fermer",
                                "couleur-trait 1 0 0" + a,
                                "tracer depart 10 3 ligne 10 5 depart 11 6 ligne 11 8 depart 12 9 "
                                "ligne 12 11 depart 13 12 ligne 13 14 epaisseur 1 bout plat"));
    }
}

// The first view's head and the second's triangle at a few angles.
struct Pointe {
    double angle;
    const char* tete;     // the first view's head
    const char* triangle; // the second's path (hollow)
};

TEST_F(VuesCouleurs, TheAngleViewsFollowTheirAngles) {
    // The head's lines are placed with an arm of 15: their ends are at x = 15 cos a and y = 12
    // plus or minus 15 sin a, and they meet at 1 12. At 17 degrees that gives 14.3446 and 12 +
    // 4.3856 = 16.3856. The second view has the same shape moved 12 to the right.
    const Pointe cas[] = {
        {0, "tracer depart 15 12 ligne 1 12 ligne 15 12 epaisseur 1 bout plat",
         "tracer depart 27 12 ligne 13 12 ligne 27 12 fermer depart 27 12 ligne 36 12 epaisseur "
         "1 bout plat"},
        {17, "tracer depart 14.3446 16.3856 ligne 1 12 ligne 14.3446 7.6144 epaisseur 1 bout plat",
         "tracer depart 26.3446 16.3856 ligne 13 12 ligne 26.3446 7.6144 fermer depart 26.3446 "
         "12 ligne 36 12 epaisseur 1 bout plat"},
        {90, "tracer depart 0 27 ligne 1 12 ligne 0 -3 epaisseur 1 bout plat",
         "tracer depart 12 27 ligne 13 12 ligne 12 -3 fermer depart 12 12 ligne 36 12 epaisseur "
         "1 bout plat"},
    };
    for (const Pointe& p : cas) {
        SCOPED_TRACE(p.angle);
        const std::string a = std::to_string(static_cast<int>(p.angle));
        Joue("saisir COUanglePointeUn \"" + a + "\"\nsaisir COUanglePointeDeux \"" + a + "\"");
        const std::vector<std::string> un = Dessin("COUdessinAnglePointeUn");
        EXPECT_EQ(un[0], "lissage oui");
        // The shaft doesn't depend on the angle, so the same line is expected in every case.
        EXPECT_EQ(un[2], "tracer depart 1 12 ligne 24 12 epaisseur 1 bout plat");
        EXPECT_EQ(un[3], p.tete);
        const std::vector<std::string> deux = Dessin("COUdessinAnglePointeDeux");
        // In the second view the shaft starts at the triangle's base, 26.3446 at 17 degrees, so
        // that it doesn't show through the hollow head.
        EXPECT_EQ(deux.back(), p.triangle);
        EXPECT_THAT(deux, Not(Contains(HasSubstr("remplir"))));
    }
    // Solid, the triangle is filled first.
    Joue("vue COUdessinAnglePointeDeux appuyer 20 4");
    EXPECT_THAT(Dessin("COUdessinAnglePointeDeux"),
                Contains("remplir depart 12 27 ligne 13 12 ligne 12 -3 fermer"));
}

struct Glisse {
    double depart;
    double x;
    double arrivee;
};

TEST_F(VuesCouleurs, DraggingAnAngleMovesItByOneWithinItsRange) {
    // A drag changes the angle by one, however far the pointer is. At 17, x = 20 raises it to 18
    // and x = 19.5 lowers it to 16. At 90 and 0 a step outward is held back.
    const Glisse cas[] = {{90, 30, 90}, {90, 5, 89}, {0, 5, 0}, {17, 20, 18}, {17, 19.5, 16}};
    for (const Glisse& g : cas) {
        SCOPED_TRACE(g.x);
        // The starting angle is written straight into the parameter, so the drag is tested without
        // going through the field.
        Ctx().p.AnglePointe1Prov = g.depart;
        Joue("vue COUdessinAnglePointeUn glisser " + std::to_string(g.x) + " 12");
        EXPECT_EQ(Ctx().p.AnglePointe1Prov, g.arrivee);
        // A stream prints a whole double without decimals, so 89 gives \"89 °\", the form the
        // field uses.
        EXPECT_EQ(Vue("COUanglePointeUn").stringValue(),
                  (std::ostringstream() << g.arrivee << " °").str());
        EXPECT_EQ(Tk().currentCursor().name(), "CurseurIndexHoriz");
    }
    // The second view takes the drag above y = 10 only.
    Ctx().p.AnglePointe2Prov = 30;
    Joue("vue COUdessinAnglePointeDeux glisser 30 8");
    // At y = 8 the pointer is below the limit: the angle stays at 30 and the cursor is the
    // ordinary one for the view.
    EXPECT_EQ(Ctx().p.AnglePointe2Prov, 30);
    EXPECT_EQ(Tk().currentCursor().name(), "main");
    Joue("vue COUdessinAnglePointeDeux glisser 30 11");
    EXPECT_EQ(Ctx().p.AnglePointe2Prov, 31);
}

TEST_F(VuesCouleurs, ThePressBelowTheShaftSwitchesSolidAndHollow) {
    // The starting state is read rather than assumed, and the later expectations are worked out
    // from it.
    const bool creuse = Ctx().p.FlagFlechePleinCreuxCreuseProv;
    Joue("vue COUdessinAnglePointeDeux appuyer 20 4");
    EXPECT_EQ(Ctx().p.FlagFlechePleinCreuxCreuseProv, !creuse);
    // The tooltip names the state after the press, so a hollow arrow at the start leads to the
    // text for a solid one.
    const char* bulle = creuse ? "Angle de pointe de flèche pleine (de 0° à 90°)."
                               : "Angle de pointe de flèche creuse (de 0° à 90°).";
    EXPECT_EQ(Vue("COUdessinAnglePointeDeux").toolTip(), bulle);
    EXPECT_EQ(Vue("COUanglePointeDeux").toolTip(), bulle);
    EXPECT_TRUE(Vue("COUanglePointeDeux").hasFocus());
    // The panel shows the button of the new kind.
    EXPECT_EQ(Vue("FlCreuse").isHidden(), creuse);
    // The two buttons exclude each other: one is hidden exactly when the other is shown.
    EXPECT_EQ(Vue("FlPleine").isHidden(), !creuse);
    // Above the shaft, only the focus.
    Joue("vue COUdessinAnglePointeDeux appuyer 20 14");
    EXPECT_EQ(Ctx().p.FlagFlechePleinCreuxCreuseProv, !creuse);
    // Cancel: the panel shows the committed kind again.
    Joue("clavier echap");
    EXPECT_EQ(Vue("FlCreuse").isHidden(), !creuse);
}

// The panel has the keyboard, and so its tracking areas, while no dialog is shown.
using PanneauCouleurs = BancCouleurs;

TEST_F(PanneauCouleurs, ThePanelsBoxTooltipsAndThicknessZone) {
    platform::Widget& boite = Vue("PANdessinCouleur");
    // The box has two zones side by side. At x = 20 the tooltip is about thickness, at x = 18
    // about the colour dialog, and the move between them must change it without leaving the view.
    Tk().mouse(boite, platform::MouseKind::Entered, {20, 5});
    EXPECT_EQ(boite.toolTip(), "Épaisseur des traits (Clic+Commande->épaisseur par défaut).");
    EXPECT_EQ(Tk().currentCursor().name(), "main");
    Tk().mouse(boite, platform::MouseKind::Moved, {18, 5});
    EXPECT_EQ(boite.toolTip(), "Dialogue des couleurs et options.");
    Tk().mouse(boite, platform::MouseKind::Exited, {30, 5});
    EXPECT_EQ(Tk().currentCursor().name(), "fleche");

    Ctx().p.EpaisseurDefaut = 2.25;
    // A thickness of 5 is typed first so that the return to the default is visible. The press at x
    // = 19 falls in the thickness zone, and with Command it restores 2.25, shown with a comma and
    // its unit.
    Joue("saisir PANzoneEpaisseur \"5\"\nvue PANdessinCouleur appuyer 19 5 cmd");
    EXPECT_EQ(Ctx().p.Epaisseur, 2.25);
    EXPECT_EQ(Vue("PANzoneEpaisseur").stringValue(), "2,25 pt");
    EXPECT_TRUE(Vue("PANzoneEpaisseur").hasFocus());
}

} // namespace
