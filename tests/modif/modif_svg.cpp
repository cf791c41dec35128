// A label saved as SVG and opened again in a plug-in that has forgotten it:
// everything the modification needs comes back from the document.

#include "Source/Survol.h"
#include "platform/svg/Svg.h"
#include "platform/text/TextServices.h"
#include "tests/modif/modif_banc.h"

#include <pugixml.hpp>

#include <filesystem>
#include <set>
#include <string_view>

namespace {

// What Inkscape's plain SVG export leaves: no element or attribute of its
// own namespaces.
bool DesEditeurs(std::string_view nom) {
    return nom.starts_with("inkscape:") || nom.starts_with("sodipodi:") ||
           nom == "xmlns:inkscape" || nom == "xmlns:sodipodi";
}
void SvgSimple(pugi::xml_node n) {
    for (pugi::xml_attribute a = n.first_attribute(); a;) {
        const pugi::xml_attribute suivant = a.next_attribute();
        if (DesEditeurs(a.name()))
            n.remove_attribute(a);
        a = suivant;
    }
    for (pugi::xml_node e = n.first_child(); e;) {
        const pugi::xml_node suivant = e.next_sibling();
        if (DesEditeurs(e.name()))
            n.remove_child(e);
        else
            SvgSimple(e);
        e = suivant;
    }
}

constexpr ai::RealPoint kA{300, 100}, kB{330, 60}, kFin{200, 200};

class LabelRouvert : public BancModif {
protected:
    void TearDown() override { std::filesystem::remove(fichier_); }

    // Saves the document, opens the file into the host, and forgets the label;
    // `passe` is what another program did to the file in between.
    void EnregistreEtRouvre(void (*passe)(pugi::xml_document&) = nullptr) {
        ASSERT_EQ(platform::saveSvg(Doc(), fichier_, hote.text().fonts()), "");
        if (passe) {
            pugi::xml_document xml;
            ASSERT_TRUE(xml.load_file(fichier_.c_str()));
            passe(xml);
            ASSERT_TRUE(xml.save_file(fichier_.c_str()));
        }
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

// Saved, exported as plain SVG by another editor, opened again: hover and a
// press on a leader still find the label, and the drag rebuilds it.
TEST_F(LabelRouvert, UnExportEnSvgSimpleResteUnLabel) {
    Dessine({kA, kB}, kFin);
    const std::string nom = Art(c.t.AHGroupe).name;
    EnregistreEtRouvre([](pugi::xml_document& xml) { SvgSimple(xml); });
    {
        pugi::xml_document relu;
        ASSERT_TRUE(relu.load_file(fichier_.c_str()));
        std::ostringstream texte;
        relu.save(texte);
        ASSERT_EQ(texte.str().find("inkscape:"), std::string::npos);
    }

    const ai::RealPoint sur = Entre(kB, kFin, 0.2f), vers{360, 40};
    ASSERT_EQ(SuiviCurseur(c, Message(sur, 0)), ai::kNoErr);
    EXPECT_TRUE(c.survol.SurModif);
    ASSERT_EQ(Appui(sur), ai::kNoErr);
    EXPECT_TRUE(c.g.ModifierTraces);
    EXPECT_EQ(Art(c.t.AHGroupe).name, nom);
    EXPECT_EQ(c.g.NombrePointesMultiples, 2);
    Attend(0.2);
    ASSERT_EQ(Glisse(vers), ai::kNoErr);
    EXPECT_THAT(Sommets(c.t.AHBout[1]).at(0), Pres(vers));
}

// The ids of the file's groups that are not layers, in document order.
std::vector<std::string> IdsDesGroupes(const std::filesystem::path& fichier) {
    pugi::xml_document xml;
    EXPECT_TRUE(xml.load_file(fichier.c_str()));
    std::vector<std::string> ids;
    for (const pugi::xpath_node& g : xml.select_nodes("//*[local-name()='g']"))
        if (g.node().attribute("inkscape:groupmode").empty())
            ids.push_back(g.node().attribute("id").value());
    return ids;
}

// A label's groups have ids of their own, the same at every save, and kept
// once the file is opened again.
TEST_F(LabelRouvert, LesGroupesDuLabelOntDesIdsStables) {
    Dessine({kA, kB}, kFin);
    ASSERT_EQ(platform::saveSvg(Doc(), fichier_, hote.text().fonts()), "");
    const std::vector<std::string> ids = IdsDesGroupes(fichier_);
    ASSERT_EQ(ids.size(), 3u);
    // The label, then its parts from front to back.
    EXPECT_TRUE(ids[0].starts_with("ovrette-")) << ids[0];
    EXPECT_TRUE(ids[1].starts_with("pointes-")) << ids[1];
    EXPECT_TRUE(ids[2].starts_with("hampes-")) << ids[2];
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 3u);

    Dessine({{400, 400}}, {500, 300});
    ASSERT_EQ(platform::saveSvg(Doc(), fichier_, hote.text().fonts()), "");
    const std::vector<std::string> deux = IdsDesGroupes(fichier_);
    ASSERT_EQ(deux.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(deux.begin(), deux.begin() + 3), ids);

    EnregistreEtRouvre();
    Modifie(Entre(kB, kFin, 0.2f), {360, 40});
    ASSERT_EQ(platform::saveSvg(Doc(), fichier_, hote.text().fonts()), "");
    EXPECT_EQ(IdsDesGroupes(fichier_), deux);
}

} // namespace
