// What the canvases and previews draw, as a gesture script shows it with
// `montrer dessin`: the grid at its step, the corner's guides whether or not
// the grid is shown, the previews.

#include "tests/editeurs/editeurs_banc.h"

#include "platform/script/Script.h"
#include "platform/script/ScriptPlayer.h"

namespace {

using ::testing::Contains;
using ::testing::Not;

// Plays short gesture scripts on the test host and compares the drawing lines they leave in the
// journal, coordinates included. Each script opens an editor from the panel menu, sets its
// controls, asks for one or more drawings and cancels. The expected pixels follow from the canvas
// scale of 20 pixels per unit, with the origin at (110, 350) for the corner and (130, 130) for the
// arrowhead.
class DessinsEditeurs : public BancEditeurs {
protected:
    // Clears the journal first, so the lines returned belong to this script alone. They are
    // returned as a copy that a later clear cannot change. A failed script is reported with EXPECT
    // because ASSERT cannot be used in a function that returns a value.
    std::vector<std::string> Joue(const std::string& texte) {
        hote.journal().clear();
        platform::ScriptPlayer joueur(hote, platform::scriptFromText("essai.ovr", texte));
        EXPECT_TRUE(joueur.play()) << joueur.failureText();
        return hote.journal().lines();
    }
};

// Two curves join (0, 12), at pixel (110, 110), to (12, 0), at pixel (350, 350), and bulge to
// opposite sides. Their handles are 132.5483 pixels long, about 0.5523 of the 240 pixel radius,
// which makes them quarter circles. The straight line is the diagonal through the origin.
constexpr const char* kGuides =
    "dessin FORdessinEnGrand tracer depart 110 110 courbe 110 242.5483 217.4517 350 350 350 "
    "depart 110 110 courbe 217.4517 110 350 217.4517 350 350 depart 430 30 ligne 30 430 "
    "epaisseur 1 bout plat";

TEST_F(DessinsEditeurs, LesGuidesDuCoinSansLaGrille) {
    const std::vector<std::string> avec = Joue("menu-panneau 7\n"
                                               "choisir FORlisteGrille 4\n"
                                               "montrer dessin FORdessinEnGrand\n"
                                               "choisir FORlisteGrille 6\n"
                                               "montrer dessin FORdessinEnGrand\n"
                                               "cliquer FORannulerBT\n");
    const std::string grille =
        "dessin FORdessinEnGrand tracer depart 30 30 ligne 30 430 depart 130 30 ligne 130 430 "
        "depart 230 30 ligne 230 430 depart 330 30 ligne 330 430 depart 430 30 ligne 430 430 "
        "depart 30 30 ligne 430 30 depart 30 130 ligne 430 130 depart 30 230 ligne 430 230 "
        "depart 30 330 ligne 430 330 depart 30 430 ligne 430 430 epaisseur 1 bout plat";
    // The journal holds two drawings, and the `lissage non` line serves as the start of each.
    // Splitting there is needed because a search of the whole journal would find the first
    // drawing's grid even when the second has none. Both iterators are asserted before they
    // delimit a range.
    const auto milieu = std::find(avec.begin(), avec.end(), "dessin FORdessinEnGrand lissage non");
    ASSERT_NE(milieu, avec.end());
    const auto second = std::find(milieu + 1, avec.end(), "dessin FORdessinEnGrand lissage non");
    ASSERT_NE(second, avec.end());
    const std::vector<std::string> premier(milieu, second), sansGrille(second, avec.end());
    EXPECT_THAT(premier, Contains(grille));
    EXPECT_THAT(premier, Contains(kGuides));
    EXPECT_THAT(sansGrille, Not(Contains(grille)));
    EXPECT_THAT(sansGrille, Contains(kGuides));
    // The grid colour is the host's.
    EXPECT_THAT(sansGrille, Contains("dessin FORdessinEnGrand couleur-trait 0.8 0.85 0.92 1"));
}

TEST_F(DessinsEditeurs, LApercuDuCadreAvecLeSeulCoinHautGauche) {
    // The three clicks switch off corners that start switched on. In the preview one unit is one
    // pixel: the top edge runs from x 114 to 18 and the left edge from y 6 to 42, each stopping 12
    // short of the corner at (6, 54).
    const std::vector<std::string> lignes = Joue("menu-panneau 7\n"
                                                 "cliquer FORcoinHD\n"
                                                 "cliquer FORcoinBG\n"
                                                 "cliquer FORcoinBD\n"
                                                 "montrer dessin FORdessinEchelleUn\n"
                                                 "montrer dessin FORdessinEnGrand\n"
                                                 "cliquer FORannulerBT\n");
    // Three square corners; the top and left edges stop at the drawn corner.
    EXPECT_THAT(lignes, Contains("dessin FORdessinEchelleUn tracer depart 114 54 ligne 18 54 "
                                 "depart 114 6 ligne 6 6 depart 6 42 ligne 6 6 depart 114 54 "
                                 "ligne 114 6 depart 18 54 courbe 18 54 6 42 6 42 "
                                 "epaisseur 1 bout plat"));
    // The canvas does not depend on the flags.
    EXPECT_THAT(lignes, Contains("dessin FORdessinEnGrand tracer depart 110 110 ligne 110 30 "
                                 "depart 430 350 ligne 350 350 depart 350 350 courbe 350 350 "
                                 "110 110 110 110 epaisseur 1 bout plat"));
}

TEST_F(DessinsEditeurs, LaGrilleEtLApercuDeLaPointe) {
    const std::vector<std::string> lignes = Joue("menu-panneau 6\n"
                                                 "choisir EDIlisteGrille 4\n"
                                                 "cliquer EDIpredefinieUn\n"
                                                 "montrer dessin EDIdessinEnGrand\n"
                                                 "montrer dessin EDIdessinEchelleUn\n"
                                                 "cliquer EDIannulerBT\n");
    // Item 4 is the 100 point step, so the lines are 100 pixels apart: five across and three down.
    EXPECT_THAT(lignes,
                Contains("dessin EDIdessinEnGrand tracer depart 30 30 ligne 30 230 depart 130 30 "
                         "ligne 130 230 depart 230 30 ligne 230 230 depart 330 30 ligne 330 230 "
                         "depart 430 30 ligne 430 230 depart 30 30 ligne 430 30 depart 30 130 "
                         "ligne 430 130 depart 30 230 ligne 430 230 epaisseur 1 bout plat"));
    EXPECT_THAT(lignes, Contains("dessin EDIdessinEnGrand tracer depart 124 124 ligne 136 136 "
                                 "depart 124 136 ligne 136 124 epaisseur 2 bout plat"));
    // The leader from the start point (2, 0) to the canvas's right grid line.
    EXPECT_THAT(lignes, Contains("dessin EDIdessinEnGrand tracer depart 170 130 ligne 430 130 "
                                 "epaisseur 1 bout plat"));
    // The selected point 0: a white square outlined in blue.
    EXPECT_THAT(lignes, Contains("dessin EDIdessinEnGrand remplir rectangle 127 127 6 6"));
    // The preview: twice at 2 pixels per unit, joined between the start points.
    EXPECT_THAT(lignes, Contains("dessin EDIdessinEchelleUn remplir depart 10 14 courbe 10 14 30 4 "
                                 "30 4 courbe 30 4 30 6 30 6 courbe 30 6 14 14 14 14 courbe 14 14 "
                                 "30 22 30 22 courbe 30 22 30 24 30 24 courbe 30 24 10 14 10 14"));
    // With the tip at x 10 and 2 pixels per unit, the start point (2, 0) falls on x 14, where the
    // joining line begins.
    EXPECT_THAT(lignes, Contains("dessin EDIdessinEchelleUn tracer depart 14 14 ligne 444 14 "
                                 "epaisseur 1 bout plat"));
}

} // namespace
