// A label given up while it collects tips leaves nothing the user did not
// see: the art its presses made and nothing drew is removed, the labels
// already drawn stay, and the next label takes the next number.

#include "platform/document/Document.h"
#include "tests/scenarios/scenario_banc.h"

#include <fstream>

namespace {

const std::string kOutil = "outil \"Outil Ovrettes\"\n";
const std::string kClic = "survoler 300 300\nappuyer 300 300\nrelacher 300 300\nattendre 0.3\n";

struct CasAbandon {
    const char* nom;
    const char* lignes; // after one quick press
};

class Abandon : public BancScenario, public ::testing::WithParamInterface<CasAbandon> {};

TEST_P(Abandon, RetireCeQuiNAJamaisEteTrace) {
    Demarre();
    Joue(kOutil + Ovrette({{100, 100}}, {160, 160}));
    const nlohmann::json premier = Labels();
    ASSERT_EQ(premier.size(), 1u);

    Joue(kClic + GetParam().lignes);
    EXPECT_EQ(Labels(), premier);

    Joue(kOutil + Ovrette({{100, 400}}, {160, 460}));
    const nlohmann::json labels = Labels();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[1], premier[0]);
    EXPECT_EQ(Texte(labels[0])["contents"], "2");
}

INSTANTIATE_TEST_SUITE_P(
    Scenarios, Abandon,
    ::testing::Values(CasAbandon{"AutreOutil", "outil \"Adobe Select Tool\""},
                      // Escape: the host deselects the tool and selects it again.
                      CasAbandon{"Echap", "outil \"Adobe Select Tool\"\noutil \"Outil Ovrettes\""},
                      CasAbandon{"EchapSurLeDocument", "echap"},
                      CasAbandon{"Enregistrement", "enregistrer un.svg"},
                      CasAbandon{"Majuscule", "appuyer 400 300 maj\nrelacher 400 300 maj"},
                      CasAbandon{"DeuxClicsPuisAutreOutil",
                                 "survoler 350 300\nappuyer 350 300\nrelacher 350 300\n"
                                 "outil \"Adobe Eyedropper Tool\""},
                      CasAbandon{"AppuiSurUneOvrette",
                                 "survoler 125 125\nappuyer 125 125\nrelacher 125 125\n"
                                 "outil \"Adobe Select Tool\""}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(BancScenario, LeFichierEnregistreNeGardeRienDeLOvretteAbandonnee) {
    Demarre();
    Joue(kOutil + kClic + "enregistrer un.svg\nouvrir un.svg");
    EXPECT_EQ(Labels(), nlohmann::json::array());
    std::ifstream fichier(Dossier() / "un.svg");
    const std::string svg((std::istreambuf_iterator<char>(fichier)), {});
    EXPECT_EQ(svg.find("Hampes"), std::string::npos);
}

TEST_F(BancScenario, LaFinDeLaSessionRetireLOvretteAbandonnee) {
    Demarre();
    Joue(kOutil + kClic);
    ASSERT_EQ(Labels().size(), 1u);
    Hote().shutdown();
    EXPECT_EQ(Labels(), nlohmann::json::array());
}

// A panel change draws the label collecting tips: those leaders were seen
// and stay; the tip added afterwards was not.
TEST_F(BancScenario, CeQueLePanneauATraceReste) {
    Demarre();
    Joue(kOutil + kClic +
         "survoler 400 300\nappuyer 400 300\nrelacher 400 300\nattendre 0.3\n"
         "saisir PANzoneEpaisseur \"2\"\n"
         "survoler 500 300\nappuyer 500 300\nrelacher 500 300\n");
    const nlohmann::json avant = Labels();
    ASSERT_EQ(avant.size(), 1u);
    ASSERT_EQ(Partie(avant[0], "Hampes")["children"].size(), 3u);

    Joue("outil \"Adobe Select Tool\"");
    const nlohmann::json labels = Labels();
    ASSERT_EQ(labels.size(), 1u);
    const nlohmann::json hampes = Partie(labels[0], "Hampes")["children"];
    const nlohmann::json pointes = Partie(labels[0], "Pointes")["children"];
    ASSERT_EQ(hampes.size(), 2u);
    ASSERT_EQ(pointes.size(), 2u);
    // The two drawn leaders are the first two, as they were.
    const nlohmann::json avantHampes = Partie(avant[0], "Hampes")["children"];
    EXPECT_EQ(hampes[0], avantHampes[1]);
    EXPECT_EQ(hampes[1], avantHampes[2]);
    for (const nlohmann::json& p : pointes)
        EXPECT_FALSE(p["segments"].empty());
    EXPECT_EQ(Texte(labels[0]), Texte(avant[0]));
    EXPECT_EQ(Partie(labels[0], "Ovrette"), Partie(avant[0], "Ovrette"));
}

// The host's undo may take the label collecting tips away: the next press
// starts a new label, which a drag draws, with the number the label had.
TEST_F(BancScenario, UnAppuiApresLaDisparitionDuGroupeCommenceUneOvrette) {
    Demarre();
    Joue(kOutil + kClic);
    platform::Document& doc = Hote().document();
    int retires = 0;
    for (std::size_t i = 0; i < doc.layerCount(); ++i)
        for (platform::ArtId id : doc.children(doc.layerAt(i).group)) {
            doc.dispose(id);
            ++retires;
        }
    ASSERT_EQ(retires, 1);

    Joue(Ovrette({{100, 400}}, {160, 460}));
    const nlohmann::json labels = Labels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(Texte(labels[0])["contents"], "1");
    const nlohmann::json hampes = Partie(labels[0], "Hampes")["children"];
    ASSERT_EQ(hampes.size(), 1u);
    EXPECT_THAT(Ancres(hampes[0]).at(1), Pres(ai::RealPoint{160, 460}));
}

} // namespace
