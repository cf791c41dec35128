// The editors' dialogs: set-up, Cancel and OK, Défaut, the predefined
// shapes, the element buttons, the position fields, the corner/smooth
// button, the grid menu and the point-number field's keys.

#include "tests/editeurs/editeurs_banc.h"

namespace {

using platform::MouseKind;

// Opens the editors from the panel menu, works their controls as a user would, and compares the
// widgets with the edition state that Ed() reads. Ouvre comes first in each test because it also
// chooses the editor that Nom, ClicEd, SaisitEd and Ed refer to; names written out with EDI or FOR
// do not follow that choice. A few tests write the field or PtCliqueEdit directly to start from an
// exact selection. Table tests that change the shape cancel after each row, since Cancel gives
// back the shape the editor opened with.
TEST_F(BancEditeurs, LeVoletOuvreLEditeurLeChampXSelectionne) {
    for (const Editeur* ed : {&kFleche, &kForme}) {
        Ouvre(*ed);
        EXPECT_TRUE(Tk().window(Nom("dialogue")).isVisible());
        EXPECT_THAT(Decrit(Nom("positionX")), ::testing::HasSubstr("focus=1"));
        EXPECT_EQ(Vue(Nom("positionX")).selectedRange().length, 1); // "0"
    }
    EXPECT_EQ(Tk().window("EDIdialogue").title(), "Éditeur de flèches (Brenx-Ovrettes).");
    EXPECT_EQ(Tk().window("FORdialogue").title(), "Éditeur de forme (Brenx-Ovrettes)");
}

TEST_F(BancEditeurs, AnnulerRendLaFormeEtLEtatDeDepart) {
    for (const Editeur* ed : {&kFleche, &kForme}) {
        Ouvre(*ed);
        // The count and point 1 are copied before anything changes, so the same comparison serves
        // both editors although their factory shapes differ.
        const int n = N();
        const ai::RealPoint p1 = Point(1);
        // From here on the shape, step, grid display, magnetism, tool, selected element and a
        // coordinate are all moved away from their set-up values, so that each check after Cancel
        // can fail on its own.
        ClicEd("predefinieTrois");
        Choisit(Nom("listeGrille"), 3); // step 50
        Choisit(Nom("listeGrille"), 6); // grid hidden
        Choisit(Nom("listeGrille"), 7); // magnetism off
        ClicEd("outilPlume");
        ClicEd("selectTangenteIn");
        SaisitEd("positionX", "3");
        ClicEd("annulerBT");
        EXPECT_FALSE(Tk().window(Nom("dialogue")).isVisible());
        Ouvre(*ed);
        const Edition e = Ed();
        EXPECT_EQ(N(), n);
        EXPECT_EQ(Point(1), p1);
        EXPECT_EQ(e.pas, 20);
        EXPECT_TRUE(e.grilleAffichee);
        EXPECT_TRUE(e.grilleMagnetique);
        EXPECT_EQ(e.outil, 0);
        EXPECT_EQ(e.clique, 0);
        EXPECT_EQ(TexteEd("positionX"), "0");
        EXPECT_EQ(TexteEd("positionY"), "0");
        EXPECT_EQ(Vue(Nom("listeGrille")).selectedIndex(), 2);
        EXPECT_EQ(Vue(Nom("listeGrille")).itemTitle(6), "Masquer la grille");
        EXPECT_TRUE(Vue(Nom("listeGrille")).isItemChecked(7));
        // The tool and element buttons read 0 when chosen and 1 when not. The symmetry and corner
        // switches work the other way round and read 1 when on.
        EXPECT_EQ(Vue(Nom("outilFleche")).state(), 0);
        EXPECT_EQ(Vue(Nom("outilPlume")).state(), 1);
        EXPECT_EQ(Vue(Nom("selectPointControle")).state(), 0);
        EXPECT_EQ(Vue(Nom("selectTangenteIn")).state(), 1);
    }
}

TEST_F(BancEditeurs, OKGardeGrilleOutilEtSelection) {
    for (const Editeur* ed : {&kFleche, &kForme}) {
        Ouvre(*ed);
        Choisit(Nom("listeGrille"), 3);
        ClicEd("outilPlume");
        // Point 1 is the highest number that exists in both factory shapes, because the corner has
        // only points 0 and 1.
        SaisitEd("numeroDuPoint", "1");
        ClicEd("okBT");
        EXPECT_FALSE(Tk().window(Nom("dialogue")).isVisible());
        Ouvre(*ed);
        EXPECT_EQ(Ed().pas, 50);
        EXPECT_EQ(Ed().outil, 1);
        EXPECT_EQ(Ed().clique, 1);
        EXPECT_EQ(Vue(Nom("listeGrille")).selectedIndex(), 3);
        EXPECT_EQ(Vue(Nom("outilPlume")).state(), 0);
    }
}

TEST_F(BancEditeurs, LeMenuDeLaGrille) {
    Ouvre(kFleche);
    const platform::Widget& menu = Vue("EDIlisteGrille");
    EXPECT_EQ(menu.itemTitle(0), "Pas de la grille =\t5 pts");
    EXPECT_EQ(menu.itemTitle(4), "Pas de la grille =\t100 pts");
    Choisit("EDIlisteGrille", 6);
    EXPECT_FALSE(Ed().grilleAffichee);
    EXPECT_EQ(menu.itemTitle(6), "Afficher la grille");
    // Items 6 and 7 are switches, not steps. After either one the menu goes back to the item of
    // the step in force, here index 2 for step 20.
    EXPECT_EQ(menu.selectedIndex(), 2);
    Choisit("EDIlisteGrille", 7);
    EXPECT_FALSE(Ed().grilleMagnetique);
    EXPECT_FALSE(menu.isItemChecked(7));
    EXPECT_EQ(menu.selectedIndex(), 2);
    Choisit("EDIlisteGrille", 0);
    EXPECT_EQ(Ed().pas, 5);
    // Défaut shows the grid again at step 20; magnetism stays off.
    ClicEd("defautBT");
    EXPECT_EQ(Ed().pas, 20);
    EXPECT_TRUE(Ed().grilleAffichee);
    EXPECT_FALSE(Ed().grilleMagnetique);
    EXPECT_EQ(menu.itemTitle(6), "Masquer la grille");
}

TEST_F(BancEditeurs, LesFlechesDuNumeroTournentDansLaListe) {
    Ouvre(kFleche); // six points
    struct Cas {
        const char* depart;
        ai::int16 selection;
        ui::TextCommand touche;
        const char* texte;
        ai::int16 attendu;
    };
    // MoveUp adds one and MoveDown takes one away, wrapping between 5 and 0. The selection is the
    // point number plus an offset for a handle, and the kind of element is kept: the In handle of
    // 2 leads to the In handle of 3. Typed text is rounded before the step, so 2,6 becomes 3 and
    // then 4.
    const Cas cas[] = {
        {"5", 5, ui::TextCommand::MoveUp, "0", 0},
        {"0", 0, ui::TextCommand::MoveDown, "5", 5},
        {"2", kPoigneeIn + 2, ui::TextCommand::MoveUp, "3", kPoigneeIn + 3},
        {"4", kPoigneeOut + 4, ui::TextCommand::MoveDownAndModifySelection, "3", kPoigneeOut + 3},
        {"2,6", 2, ui::TextCommand::MoveUp, "4", 4}, // rounded halves away from zero
    };
    for (const Cas& k : cas) {
        Vue("EDInumeroDuPoint").setStringValue(k.depart);
        Ctx().editeurs.fleche.PtCliqueEdit = k.selection;
        ASSERT_TRUE(Tk().keyCommand(Vue("EDInumeroDuPoint"), k.touche));
        EXPECT_EQ(TexteEd("numeroDuPoint"), k.texte) << k.depart;
        EXPECT_EQ(Ed().clique, k.attendu) << k.depart;
    }
    EXPECT_EQ(TexteEd("positionX"), "13"); // anchor 4 of the factory arrowhead, (13, 2)
}

TEST_F(BancEditeurs, TabulationEtFlechesDesPositions) {
    for (const Editeur* ed : {&kFleche, &kForme}) {
        Ouvre(*ed);
        const std::string x = Nom("positionX"), y = Nom("positionY"), n = Nom("numeroDuPoint");
        // Each row lists the fields that take the focus in turn, starting from X. Both rows come
        // back to X, so the ring is closed in either direction.
        const std::pair<ui::TextCommand, std::vector<std::string>> cas[] = {
            {ui::TextCommand::InsertTab, {y, n, x}},
            {ui::TextCommand::InsertBacktab, {n, y, x}},
        };
        for (const auto& [touche, suite] : cas) {
            std::string ici = x;
            for (const std::string& suivant : suite) {
                ASSERT_TRUE(Tk().keyCommand(Vue(ici), touche));
                EXPECT_TRUE(Vue(suivant).hasFocus()) << ici << " to " << suivant;
                ici = suivant;
            }
        }
        // The arrow keys step the point number only. In the position fields they must leave the
        // text alone, even when it holds a fraction.
        SaisitEd("positionX", "2,5");
        ASSERT_TRUE(Tk().keyCommand(Vue(x), ui::TextCommand::MoveUp));
        ASSERT_TRUE(Tk().keyCommand(Vue(y), ui::TextCommand::MoveDown));
        EXPECT_EQ(TexteEd("positionX"), "2,5");
        EXPECT_EQ(TexteEd("positionY"), "0");
    }
}

// One row of the position test. The fields follow the order of the gestures: load a shape, set the
// symmetry, choose a point, choose its element, type a value. The rows are filled by position, so
// a new field has to go into each of them.
struct CasPosition {
    const Editeur* editeur;
    const char* predefinie; // null: the factory shape
    bool symetrique;
    const char* element; // element button, after the point number
    const char* numero;
    const char* champ;
    const char* saisie;
    std::vector<std::pair<int, ai::RealPoint>> ancres; // expected anchors
    const char* affiche;                               // the field afterwards
};

TEST_F(BancEditeurs, LesChampsDePosition) {
    // On the arrowhead with six points, point i is paired with 6 - i across the X axis: moving
    // point 1 to (12, -5) puts point 5 at (12, 5), while point 0 has no partner and keeps Y at 0.
    // On the corner the partner is counted from the other end and its coordinates are swapped:
    // point 0 at (9, 0) puts point 2 at (0, 9), and the middle point takes 7 for both X and Y.
    const CasPosition cas[] = {
        // Independent editing: the anchor's handles move along.
        {&kFleche,
         "predefinieUn",
         false,
         "selectPointControle",
         "2",
         "positionY",
         "3",
         {{2, {10, 3}}, {4, {10, 4}}},
         "3"},
        // Symmetric editing: point 0 stays on the axis, the field shows 0.
        {&kFleche,
         "predefinieUn",
         true,
         "selectPointControle",
         "0",
         "positionY",
         "2",
         {{0, {0, 0}}},
         "0"},
        {&kFleche,
         "predefinieUn",
         true,
         "selectPointControle",
         "1",
         "positionX",
         "12",
         {{1, {12, -5}}, {5, {12, 5}}},
         "12"},
        {&kFleche,
         "predefinieUn",
         true,
         "selectPointControle",
         "2",
         "positionY",
         "-1,5",
         {{2, {10, -1.5f}}, {4, {10, 1.5f}}},
         "-1,5"},
        // The corner: independent, then across the diagonal.
        {&kForme,
         "predefinieDeux",
         false,
         "selectPointControle",
         "1",
         "positionY",
         "5",
         {{1, {12, 5}}},
         "5"},
        {&kForme,
         "predefinieDeux",
         true,
         "selectPointControle",
         "0",
         "positionX",
         "9",
         {{0, {9, 0}}, {2, {0, 9}}},
         "9"},
        {&kForme,
         "predefinieDeux",
         true,
         "selectPointControle",
         "1",
         "positionX",
         "7",
         {{1, {7, 7}}},
         "7"},
    };
    for (const CasPosition& k : cas) {
        Ouvre(*k.editeur);
        ClicEd(k.predefinie);
        // The button toggles, so it is pressed only when the state differs from the row. This has
        // to follow the predefined shape, because loading one in the corner editor turns symmetric
        // editing on.
        if (Ed().symetrique != k.symetrique)
            ClicEd("symetrieOuNon");
        // The number goes in before the element button, which keeps the current point and changes
        // only which part of it is selected.
        SaisitEd("numeroDuPoint", k.numero);
        ClicEd(k.element);
        SaisitEd(k.champ, k.saisie);
        for (const auto& [i, attendu] : k.ancres)
            EXPECT_EQ(Point(i), attendu) << k.champ << " " << k.saisie << " point " << i;
        EXPECT_EQ(TexteEd(k.champ), k.affiche);
        ClicEd("annulerBT");
    }
}

TEST_F(BancEditeurs, LesPoigneesSuiventLAncreEtLeurMiroir) {
    Ouvre(kFleche);
    ClicEd("predefinieUn"); // corner points
    SaisitEd("numeroDuPoint", "2");
    ClicEd("selectTangenteIn");
    SaisitEd("positionX", "11");
    ClicEd("selectPointControle");
    // The anchor goes from Y -4 to 3, a move of 7, and the In handle moves by the same amount,
    // from (11, -4) to (11, 3).
    SaisitEd("positionY", "3");
    EXPECT_EQ(PoigneeIn(2), (ai::RealPoint{11, 3}));
    // Symmetric: the In handle of 1 mirrors into the Out handle of 5.
    ClicEd("symetrieOuNon");
    SaisitEd("numeroDuPoint", "1");
    ClicEd("selectTangenteIn");
    SaisitEd("positionY", "-7");
    EXPECT_EQ(PoigneeOut(5).v, 7);
    // The start point takes any value typed.
    ClicEd("selectDebutTrait");
    // A drag keeps the start point on the axis from 0 to 15. Typing has no such limit, so both a
    // negative X and a Y off the axis are kept.
    SaisitEd("positionX", "-3");
    SaisitEd("positionY", "2");
    EXPECT_EQ(Ctx().p.DebutTraitEditableSegmentProv, (ai::RealPoint{-3, 2}));
}

TEST_F(BancEditeurs, LesBoutonsDElement) {
    struct Cas {
        ai::int16 depuis;
        const char* bouton;
        ai::int16 attendu;
    };
    // A button keeps the point number and replaces the offset that tells anchor, In handle and Out
    // handle apart. The start point carries no number, so leaving it leads to point 0 even though
    // the field shows 4. With nothing selected, the number comes from the field.
    const Cas cas[] = {
        {kDebutSelectionne, "EDIselectPointControle", 0},
        {kDebutSelectionne, "EDIselectTangenteIn", kPoigneeIn},
        {kDebutSelectionne, "EDIselectTangenteOut", kPoigneeOut},
        {3, "EDIselectPointControle", 3},
        {3, "EDIselectTangenteIn", kPoigneeIn + 3},
        {kPoigneeIn + 3, "EDIselectTangenteOut", kPoigneeOut + 3},
        {kPoigneeOut + 3, "EDIselectPointControle", 3},
        {kPoigneeOut + 3, "EDIselectDebutTrait", kDebutSelectionne},
        {kRienSelectionne, "EDIselectTangenteIn", kPoigneeIn + 4}, // the list's point
    };
    Ouvre(kFleche);
    for (const Cas& k : cas) {
        Vue("EDInumeroDuPoint").setStringValue("4");
        Ctx().editeurs.fleche.PtCliqueEdit = k.depuis;
        Clique(k.bouton);
        EXPECT_EQ(Ed().clique, k.attendu) << k.depuis << " " << k.bouton;
        EXPECT_EQ(Vue(k.bouton).state(), 0);
        // The number field is disabled only while the start point is selected, since that point is
        // not in the list.
        EXPECT_EQ(Vue("EDInumeroDuPoint").isEnabled(), k.attendu != kDebutSelectionne);
    }
}

TEST_F(BancEditeurs, UnNumeroSaisiHorsDeLaListe) {
    // The text is rounded and held within 0 to 5, and the field is rewritten with the result. 2,5
    // rounds up to 3, text that is not a number counts as 0, and 1e30, far beyond any integer type
    // used here, still ends on the last point.
    const std::pair<const char*, ai::int16> cas[] = {
        {"99", 5}, {"-3", 0}, {"2,5", 3}, {"abc", 0}, {"1e30", 5},
    };
    Ouvre(kFleche);
    for (const auto& [texte, attendu] : cas) {
        SaisitEd("numeroDuPoint", texte);
        EXPECT_EQ(Ed().clique, attendu) << texte;
        EXPECT_EQ(TexteEd("numeroDuPoint"), std::to_string(attendu)) << texte;
    }
}

TEST_F(BancEditeurs, AngleOuArrondi) {
    Ouvre(kFleche);
    ClicEd("predefinieUn"); // corner points
    SaisitEd("numeroDuPoint", "2");
    ClicEd("arrondiOuNon"); // to smooth
    // Point 2 is at (10, -4). Its new handles lie one unit to each side, with In on the right.
    EXPECT_EQ(PoigneeIn(2), (ai::RealPoint{11, -4}));
    EXPECT_EQ(PoigneeOut(2), (ai::RealPoint{9, -4}));
    EXPECT_EQ(Vue("EDIarrondiOuNon").toolTip(), kBulleVersAngle);
    ClicEd("arrondiOuNon"); // back to a corner
    EXPECT_EQ(PoigneeIn(2), Point(2));
    EXPECT_EQ(Vue("EDIarrondiOuNon").toolTip(), kBulleVersArrondi);
    // Symmetric: the partner too, and an axis point's handles go vertical.
    ClicEd("symetrieOuNon");
    // Point 2 is still selected and its partner is point 4. The mirror exchanges the handles, so
    // the In handle of 2 at (11, -4) gives the Out handle of 4 at (11, 4).
    ClicEd("arrondiOuNon");
    EXPECT_EQ(PoigneeIn(4), (ai::RealPoint{9, 4}));
    EXPECT_EQ(PoigneeOut(4), (ai::RealPoint{11, 4}));
    SaisitEd("numeroDuPoint", "3");
    ClicEd("arrondiOuNon");
    // Point 3 lies on the axis at (2, 0) and is its own partner, so its In handle has to mirror
    // into its own Out handle. Vertical handles at Y -1 and 1 do that; horizontal ones at X 1 and
    // 3 would not.
    EXPECT_EQ(PoigneeIn(3), (ai::RealPoint{2, -1}));
    EXPECT_EQ(PoigneeOut(3), (ai::RealPoint{2, 1}));
}

// A point that is its own partner (arrowhead point 0 and, for an even count,
// point N / 2; the corner's middle point for an odd count) becomes a corner
// like any other, in independent and in symmetric editing.
TEST_F(BancEditeurs, UnPointQuiEstSonProprePartenaireDevientUnAngle) {
    struct Cas {
        const Editeur* ed;
        const char* predefinie;
        bool symetrique;
        int point;
    };
    // Point 2 is the middle of the four-point arrowhead and point 4 the middle of the nine-point
    // corner.
    const Cas cas[] = {
        {&kFleche, "predefinieTrois", false, 0}, {&kFleche, "predefinieTrois", true, 0},
        {&kFleche, "predefinieTrois", true, 2},  {&kFleche, "predefinieDeux", false, 5},
        {&kForme, "predefinieCinq", false, 4},   {&kForme, "predefinieCinq", true, 4},
    };
    for (const Cas& k : cas) {
        Ouvre(*k.ed);
        ClicEd(k.predefinie);
        if (Ed().symetrique != k.symetrique)
            ClicEd("symetrieOuNon");
        SaisitEd("numeroDuPoint", std::to_string(k.point));
        // The change under test is from smooth to corner, so a point that starts as a corner is
        // first made smooth. The two assertions below confirm that the handles have left the
        // anchor; otherwise the final comparisons would hold without any change.
        if (Ed().pointAngle)
            ClicEd("arrondiOuNon"); // to smooth first
        ASSERT_FALSE(Ed().pointAngle);
        ASSERT_NE(PoigneeIn(k.point), Point(k.point));
        ClicEd("arrondiOuNon");
        // This label hides the array of the same name for the rest of the loop body, so the
        // current row can be reached only through k.
        const std::string cas =
            Nom(k.predefinie) + " " + std::to_string(k.symetrique) + " " + std::to_string(k.point);
        EXPECT_TRUE(Ed().pointAngle) << cas;
        EXPECT_EQ(PoigneeIn(k.point), Point(k.point)) << cas;
        EXPECT_EQ(PoigneeOut(k.point), Point(k.point)) << cas;
        EXPECT_EQ(Vue(Nom("arrondiOuNon")).toolTip(), kBulleVersArrondi) << cas;
        ClicEd("annulerBT");
    }
}

TEST_F(BancEditeurs, LesFormesPredefinies) {
    Ouvre(kFleche);
    ClicEd("flechePleine"); // hollow
    ClicEd("predefinieTrois");
    EXPECT_EQ(N(), 4);
    EXPECT_EQ(PoigneeOut(1), (ai::RealPoint{14, -2.5f}));
    // A predefined arrowhead brings its own start point for the leader along with its outline.
    EXPECT_EQ(Ctx().p.DebutTraitEditableSegmentProv, (ai::RealPoint{11, 0}));
    EXPECT_TRUE(Ctx().p.FlagFlecheEditableCreuseProv); // the flags are kept
    EXPECT_EQ(TexteEd("nombreDePoints"), "4 points.");
    EXPECT_EQ(Vue("EDInumeroDuPoint").numberOfItems(), 4);
    EXPECT_FALSE(Ed().symetrique);
    // The corner's turn symmetric editing on.
    Ouvre(kForme);
    ClicEd("predefinieCinq");
    EXPECT_EQ(N(), 9);
    EXPECT_TRUE(Ed().symetrique);
    EXPECT_EQ(Vue("FORsymetrieOuNon").state(), 1);
    EXPECT_EQ(Vue("FORsymetrieOuNon").toolTip(), kBulleSymetrie);
    // These two handles belong to the open ends of the corner and shape no curve, yet they still
    // mirror each other across the diagonal: (12, -1) with its coordinates swapped is (-1, 12).
    EXPECT_EQ(PoigneeIn(0), (ai::RealPoint{12, -1}));
    EXPECT_EQ(PoigneeOut(8), (ai::RealPoint{-1, 12}));
}

TEST_F(BancEditeurs, DefautRendLaFormeEtLesQuatreCoins) {
    Ouvre(kForme);
    ClicEd("coinHG");
    ClicEd("coinBD");
    EXPECT_FALSE(Ctx().p.CoinHGProv);
    ClicEd("predefinieTrois");
    // Point 6 does not exist in the two-point factory corner, so Défaut cannot leave the selection
    // there. It ends on point 0, not on the last point.
    SaisitEd("numeroDuPoint", "6");
    ClicEd("defautBT");
    EXPECT_EQ(N(), 2);
    EXPECT_EQ(Point(1), (ai::RealPoint{0, 12}));
    for (const char* coin : {"FORcoinHG", "FORcoinHD", "FORcoinBG", "FORcoinBD"})
        EXPECT_EQ(Vue(coin).state(), 1) << coin;
    // The two corners that were clicked off are checked in the stored flags as well as on their
    // buttons.
    EXPECT_TRUE(Ctx().p.CoinHGProv && Ctx().p.CoinBDProv);
    // The selection stays within the count, the list follows it.
    EXPECT_EQ(Ed().clique, 0);
    EXPECT_EQ(Vue("FORnumeroDuPoint").numberOfItems(), 2);
}

} // namespace
