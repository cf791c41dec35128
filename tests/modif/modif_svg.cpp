// A label saved as SVG and opened again in a plug-in that has forgotten it:
// everything the modification needs comes back from the document.

#include "platform/svg/Svg.h"
#include "platform/text/TextServices.h"
#include "tests/modif/modif_banc.h"

#include <filesystem>

namespace {

constexpr ai::RealPoint kA{300, 100}, kB{330, 60}, kFin{200, 200};

class LabelRouvert : public BancModif {
protected:
    void TearDown() override { std::filesystem::remove(fichier_); }

    // Saves the document, opens the file into the host, and forgets the label.
    void EnregistreEtRouvre() {
        ASSERT_EQ(platform::saveSvg(Doc(), fichier_, hote.text().fonts()), "");
        platform::SvgOpened ouvert =
            platform::openSvg(fichier_, hote.text().measurer(), hote.text().fonts(), 2);
        ASSERT_TRUE(ouvert.document) << ouvert.error;
        hote.replaceDocument(std::move(*ouvert.document));
        Oublie();
    }

    std::filesystem::path fichier_ =
        std::filesystem::path(::testing::TempDir()) /
        (std::string("modif_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
         ".svg");
};

// Leader 0 points left, so its attach and frame lie on the left: moving
// the other leader's tip must leave them where they are.
TEST_F(LabelRouvert, LaPointeDeLaSecondeHampeBougeSeule) {
    Dessine({kA, kB}, kFin);
    const ai::RealRect cadre = Bornes(c.t.AHOvrette);
    const ai::RealPoint ancre = Doc().text(platform::toArtId(c.t.AHTexte)).anchor;
    const std::vector<ai::RealPoint> hampe0 = Sommets(c.t.AHHampe[0]);
    const std::string nom = Art(c.t.AHGroupe).name;
    EnregistreEtRouvre();

    const ai::RealPoint vers{360, 40};
    Modifie(Entre(kB, kFin, 0.2f), vers);
    ASSERT_TRUE(Existe(c.t.AHGroupe));
    EXPECT_EQ(Art(c.t.AHGroupe).name, nom);
    EXPECT_EQ(c.g.NombrePointesMultiples, 2);
    EXPECT_EQ(c.g.NumHampeAMod, 1);
    EXPECT_THAT(c.g.Clic[0], Pres(kA));
    EXPECT_THAT(Sommets(c.t.AHBout[1]).at(0), Pres(vers));
    EXPECT_THAT(Sommets(c.t.AHHampe[1]).back(), Pres(kFin));
    EXPECT_EQ(Sommets(c.t.AHHampe[0]), hampe0);
    const ai::RealRect apres = Bornes(c.t.AHOvrette);
    EXPECT_NEAR(apres.left, cadre.left, 1e-2);
    EXPECT_NEAR(apres.right, cadre.right, 1e-2);
    EXPECT_NEAR(apres.top, cadre.top, 1e-2);
    EXPECT_NEAR(apres.bottom, cadre.bottom, 1e-2);
    EXPECT_THAT(Doc().text(platform::toArtId(c.t.AHTexte)).anchor, Pres(ancre));
}

TEST_F(LabelRouvert, LeBoutCommunSuitLeCurseur) {
    Dessine({kA, kB}, kFin);
    EnregistreEtRouvre();

    const ai::RealPoint vers{150, 260};
    Modifie(Entre(kA, kFin, 0.9f), vers);
    EXPECT_TRUE(c.g.ModifierToutesHampes);
    for (int i = 0; i < 2; ++i)
        EXPECT_THAT(Sommets(c.t.AHHampe[i]).at(1), Pres(vers)) << i;
    EXPECT_THAT(Sommets(c.t.AHBout[0]).at(0), Pres(kA));
    EXPECT_THAT(Sommets(c.t.AHBout[1]).at(0), Pres(kB));
}

} // namespace
