// The canvases as the mouse drives them: hit testing, snapping with its
// Shift inversion, the start point on its axis, symmetric editing about the
// X axis and across the diagonal, the corner's edge constraints, and the
// pen tool's removals and insertions with their two refusals.

#include "tests/editeurs/editeurs_banc.h"

namespace {

using platform::MouseKind;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kAlerteSuppression = "alerte \"Suppression impossible.\"";
constexpr const char* kAlerteMaximum =
    "alerte \"Le maximum est atteint, ajouter un point est impossible.\"";

struct CasAimant {
    bool magnetisme;
    int touches;
    ai::RealPoint attendu;
};

TEST_F(BancEditeurs, UneAncreSuitLaGrilleSaufAvecMaj) {
    const CasAimant cas[] = {
        {true, 0, {1, 1}},
        {true, ui::kShiftKey, {1.35f, 0.55f}},
        {false, 0, {1.35f, 0.55f}},
        {false, ui::kShiftKey, {1, 1}},
    };
    for (const CasAimant& k : cas) {
        Ouvre(kFleche);
        ClicEd("annulerBT"); // back to the set-up state: magnetism on, step 20
        Ouvre(kFleche);
        if (!k.magnetisme)
            Choisit("EDIlisteGrille", 7);
        Glisse({130, 130}, {157, 141}, k.touches);
        EXPECT_FLOAT_EQ(Point(0).h, k.attendu.h) << k.magnetisme << " " << k.touches;
        EXPECT_FLOAT_EQ(Point(0).v, k.attendu.v) << k.magnetisme << " " << k.touches;
        EXPECT_EQ(TexteEd("positionX"), k.attendu.h == 1 ? "1" : "1,35");
    }
}

TEST_F(BancEditeurs, UneAncreEmporteSesPoigneesEtDitSiElleEstUnAngle) {
    Ouvre(kFleche);
    // Factory arrowhead: point 1 (11, -4.5) is smooth, In (14.6, -5.8).
    Glisse(Canevas(Point(1)), {370, 50});
    EXPECT_EQ(Point(1), (ai::RealPoint{12, -4}));
    EXPECT_FLOAT_EQ(PoigneeIn(1).h, 15.6f);
    EXPECT_FLOAT_EQ(PoigneeIn(1).v, -5.3f);
    EXPECT_EQ(Decrit("EDIarrondiOuNon"),
              "EDIarrondiOuNon texte=\"Point d'angle\" etat=0 actif=1 cache=0 "
              "infobulle=\"Transforme le point sélectionné en point d'angle.\"");
    EXPECT_EQ(TexteEd("numeroDuPoint"), "1");
    EXPECT_EQ(Vue("EDIselectPointControle").state(), 0);
    // Point 0 is a corner point.
    Glisse(Canevas(Point(0)), {150, 130});
    EXPECT_EQ(Vue("EDIarrondiOuNon").state(), 1);
    EXPECT_EQ(Vue("EDIarrondiOuNon").toolTip(), kBulleVersArrondi);
    // A handle alone: In of point 2 onto the grid.
    Glisse(Canevas(PoigneeIn(2)), {330, 90});
    EXPECT_EQ(PoigneeIn(2), (ai::RealPoint{10, -2}));
    EXPECT_EQ(Point(2), (ai::RealPoint{13, -2}));
    EXPECT_EQ(Vue("EDIselectTangenteIn").state(), 0);
    EXPECT_EQ(Vue("EDIselectPointControle").state(), 1);
}

TEST_F(BancEditeurs, LeDebutDeHampeResteSurLAxe) {
    struct Cas {
        ui::Point vers;
        ai::RealPoint attendu;
    };
    const Cas cas[] = {
        {{60, 200}, {0, 0}},   // left of the tip
        {{250, 40}, {6, 0}},   // below the axis
        {{460, 250}, {15, 0}}, // past the last grid line
    };
    Ouvre(kFleche);
    for (const Cas& k : cas) {
        ClicEd("selectDebutTrait");
        // Nothing under the press: the selected start point moves.
        Glisse({440, 20}, k.vers);
        EXPECT_EQ(Ctx().p.DebutTraitEditableSegmentProv, k.attendu) << k.vers.x;
        EXPECT_FALSE(Vue("EDInumeroDuPoint").isEnabled());
        EXPECT_EQ(Vue("EDIselectDebutTrait").state(), 0);
    }
}

TEST_F(BancEditeurs, SymetrieAutourDeLAxeX) {
    Ouvre(kFleche);
    ClicEd("symetrieOuNon");
    // Factory arrowhead, six points: 2 and 4 are partners, 3 lies on the axis.
    Glisse(Canevas(Point(2)), Canevas({10, -4}));
    EXPECT_EQ(Point(2), (ai::RealPoint{10, -4}));
    EXPECT_EQ(Point(4), (ai::RealPoint{10, 4}));
    Glisse(Canevas(Point(3)), Canevas({5, 2}));
    EXPECT_EQ(Point(3), (ai::RealPoint{5, 0}));
    Glisse(Canevas(Point(0)), Canevas({1, 1}));
    EXPECT_EQ(Point(0), (ai::RealPoint{1, 0}));
    // The In handle of point 1 mirrors into the Out handle of point 5.
    Glisse(Canevas(PoigneeIn(1)), Canevas({15, -6}));
    EXPECT_EQ(PoigneeOut(5), (ai::RealPoint{15, 6}));
}

TEST_F(BancEditeurs, LeCoinGardeSesExtremitesSurLesBords) {
    Ouvre(kForme);
    // Factory corner: (12, 0) then (0, 12).
    Glisse(Canevas(Point(0)), Canevas({5, 3}));
    EXPECT_EQ(Point(0), (ai::RealPoint{5, 0}));
    EXPECT_EQ(PoigneeOut(0), Point(0));
    Glisse(Canevas(Point(1)), Canevas({4, 9}));
    EXPECT_EQ(Point(1), (ai::RealPoint{0, 9}));
    EXPECT_EQ(PoigneeIn(1), Point(1));
    // A handle that takes part in no curve goes back onto its anchor.
    Glisse(Canevas(PoigneeOut(0)), Canevas({8, 8}));
    EXPECT_EQ(PoigneeOut(0), Point(0));
}

TEST_F(BancEditeurs, SymetrieAutourDeLaDiagonale) {
    Ouvre(kForme);
    ClicEd("symetrieOuNon");
    Glisse(Canevas(Point(0)), Canevas({10, 0}));
    EXPECT_EQ(Point(1), (ai::RealPoint{0, 10}));
    ClicEd("predefinieDeux"); // (12, 0); (12, 12); (0, 12)
    Glisse(Canevas(Point(1)), Canevas({8, 5}));
    EXPECT_EQ(Point(1), (ai::RealPoint{8, 8}));
}

TEST_F(BancEditeurs, LaGrilleDuCoinEstLaSienne) {
    Ouvre(kFleche);
    Choisit("EDIlisteGrille", 7); // the arrowhead editor's magnetism off
    Ouvre(kForme);
    Glisse(Canevas(Point(0)), {337, 350});
    EXPECT_EQ(Point(0), (ai::RealPoint{11, 0}));
    Choisit("FORlisteGrille", 7);
    Glisse(Canevas(Point(0)), {337, 350});
    EXPECT_FLOAT_EQ(Point(0).h, 11.35f);
}

TEST_F(BancEditeurs, LaPlumeAgitAuMouvementSuivant) {
    Ouvre(kFleche);
    ClicEd("predefinieTrois"); // 4 points, curve 0 → 1 from (0, 0) to (16, -6)
    ClicEd("outilPlume");
    Souris(MouseKind::Down, 350, 88.75);
    Souris(MouseKind::Up, 350, 88.75);
    EXPECT_EQ(N(), 4);
    Souris(MouseKind::Moved, 350, 88.75);
    ASSERT_EQ(N(), 5);
    EXPECT_EQ(Tk().describeCursor(), "curseur CurseurPlumePlus");
    // The new point at the cursor, unsnapped, and the curve divided at one t.
    EXPECT_EQ(Point(1), (ai::RealPoint{11, -2.0625f}));
    const double t = PoigneeIn(0).h / 10;
    EXPECT_GT(t, 0.3);
    EXPECT_LT(t, 0.7);
    EXPECT_NEAR(PoigneeIn(0).v, -1 * t, 1e-5);
    EXPECT_NEAR(PoigneeOut(2).h, 14 + 2 * t, 1e-5);
    EXPECT_NEAR(PoigneeOut(2).v, -2.5 - 3.5 * t, 1e-5);
    EXPECT_EQ(TexteEd("nombreDePoints"), "5 points.");
    EXPECT_EQ(Vue("EDInumeroDuPoint").numberOfItems(), 5);
    // Without a press, moving over a point only shows the minus pen.
    Souris(MouseKind::Moved, 130, 130);
    EXPECT_EQ(Tk().describeCursor(), "curseur CurseurPlumeMoins");
    EXPECT_EQ(N(), 5);
    EXPECT_THAT(Alertes(), IsEmpty());
}

TEST_F(BancEditeurs, LaPlumeRefuseMoinsDeDeuxPoints) {
    Ouvre(kFleche);
    ClicEd("predefinieQuatre"); // 3 points
    ClicEd("outilPlume");
    for (int fois = 0; fois < 2; ++fois) {
        const ui::Point p = Canevas(Point(0));
        Souris(MouseKind::Down, p.x, p.y);
        Souris(MouseKind::Moved, p.x + 1, p.y + 1);
    }
    EXPECT_EQ(N(), 2);
    EXPECT_THAT(Alertes(), ElementsAre(kAlerteSuppression));
    EXPECT_EQ(TexteEd("nombreDePoints"), "2 points.");
    EXPECT_EQ(Point(0), (ai::RealPoint{15, -5}));
}

TEST_F(BancEditeurs, LaPlumeRefuseUnVingtEtUniemePoint) {
    Ouvre(kFleche);
    ClicEd("predefinieUn"); // 6 corner points, closed: the last curve runs from (10, 5) to (0, 0)
    ClicEd("outilPlume");
    // Along the closing curve towards point 0, each new point the new last one.
    for (int k = 1; k <= 15; ++k) {
        const double s = k / 16.0;
        Souris(MouseKind::Down, 330 - 200 * s, 230 - 100 * s);
        Souris(MouseKind::Moved, 330 - 200 * s, 230 - 100 * s);
    }
    EXPECT_EQ(N(), kMaxPointsForme);
    EXPECT_THAT(Alertes(), ElementsAre(kAlerteMaximum));
    EXPECT_EQ(Point(19), (ai::RealPoint{1.25f, 0.625f})); // the fourteenth
}

TEST_F(BancEditeurs, SeuleLaPointeFermeeAUneCourbeDeRetour) {
    struct Cas {
        const Editeur* editeur;
        bool ouvrir; // click the open/closed switch first
        ai::RealPoint milieu;
        const char* curseur;
    };
    // The factory arrowhead is closed; its last point (11, 4.5) goes back to (0, 0).
    // The corner (12, 0) … (0, 12) has no closing curve.
    const Cas cas[] = {
        {&kFleche, false, {5.5f, 2.25f}, "curseur CurseurPlumePlus"},
        {&kFleche, true, {5.5f, 2.25f}, "curseur fleche"},
        {&kForme, false, {3, 3}, "curseur fleche"},
    };
    for (const Cas& k : cas) {
        Ouvre(*k.editeur);
        if (k.ouvrir)
            ClicEd("flecheOuverte");
        ClicEd("outilPlume");
        const ui::Point p = Canevas(k.milieu);
        Souris(MouseKind::Moved, p.x, p.y);
        EXPECT_EQ(Tk().describeCursor(), k.curseur) << k.editeur->prefixe;
    }
}

TEST_F(BancEditeurs, LeCoinPeutPerdreSesExtremites) {
    Ouvre(kForme);
    ClicEd("predefinieDeux");
    ClicEd("outilPlume");
    Souris(MouseKind::Down, 350, 350);
    Souris(MouseKind::Moved, 350, 350);
    EXPECT_EQ(N(), 2);
    EXPECT_EQ(Point(0), (ai::RealPoint{12, 12}));
    ClicEd("outilFleche");
    // The next drag puts the new first point back on the top edge.
    Glisse(Canevas(Point(0)), Canevas(Point(0)));
    EXPECT_EQ(Point(0), (ai::RealPoint{12, 0}));
}

TEST_F(BancEditeurs, LaMainSurLeCanevasLaFlecheHorsDeLaPlume) {
    for (const Editeur* ed : {&kFleche, &kForme}) {
        Ouvre(*ed);
        Souris(MouseKind::Entered, 230, 200);
        EXPECT_EQ(Tk().describeCursor(), "curseur main") << ed->prefixe;
        ClicEd("outilPlume");
        Souris(MouseKind::Moved, 5, 200); // outside the clamp range
        EXPECT_EQ(Tk().describeCursor(), "curseur fleche") << ed->prefixe;
        ClicEd("outilFleche");
    }
}

} // namespace
