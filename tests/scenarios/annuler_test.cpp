// The host's undo and redo through scripts: a gesture is one step, and undo
// while a label collects tips loses neither the next label nor its number.

#include "tests/scenarios/scenario_banc.h"

namespace {

MATCHER(PresDe, "") {
    return Distance(std::get<0>(arg), std::get<1>(arg)) < 1e-2f;
}

const std::string kOutil = "outil \"Outil Ovrettes\"\n";
const std::string kClic = "survoler 300 300\nappuyer 300 300\nrelacher 300 300\nattendre 0.3\n";

TEST_F(BancScenario, AnnulerRetireLOvretteEtRetablirLaRamene) {
    Demarre();
    Joue(kOutil + Ovrette({{100, 100}}, {160, 160}));
    const nlohmann::json tracee = Labels();
    ASSERT_EQ(tracee.size(), 1u);
    Joue("annuler");
    EXPECT_EQ(Labels(), nlohmann::json::array());
    Joue("retablir");
    EXPECT_EQ(Labels(), tracee);
}

struct CasEnCours {
    const char* nom;
    const char* lignes;                 // after one quick press at (300, 300)
    std::vector<ai::RealPoint> pointes; // of the next label, once drawn from (100, 400)
};

class AnnulerEnCours : public BancScenario, public ::testing::WithParamInterface<CasEnCours> {};

// One quick press, undo, then a drag once drew nothing and the number
// skipped: the next press finds the label's group gone and starts a new
// label. Undo of a later tip, or redo, leaves the label collecting tips,
// with the tips the document shows.
TEST_P(AnnulerEnCours, LOvretteSuivanteGardeSonNumeroEtSesPointes) {
    Demarre();
    Joue(kOutil + Ovrette({{100, 100}}, {160, 160}));
    Joue(kClic + GetParam().lignes);
    Joue(Ovrette({{100, 400}}, {160, 460}));
    const nlohmann::json labels = Labels();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(Texte(labels[0])["contents"], "2");
    const nlohmann::json pointes = Partie(labels[0], "Pointes");
    ASSERT_FALSE(pointes.is_null());
    std::vector<ai::RealPoint> vues;
    for (const nlohmann::json& pointe : pointes["children"])
        vues.push_back(Ancres(pointe).at(0));
    EXPECT_THAT(vues, ::testing::UnorderedPointwise(PresDe(), GetParam().pointes));
}

INSTANTIATE_TEST_SUITE_P(
    Scenarios, AnnulerEnCours,
    ::testing::Values(CasEnCours{"Annuler", "annuler", {{100, 400}}},
                      CasEnCours{
                          "AnnulerPuisRetablir", "annuler\nretablir", {{300, 300}, {100, 400}}},
                      CasEnCours{"DeuxPointesPuisAnnuler",
                                 "survoler 350 300\nappuyer 350 300\nrelacher 350 300\n"
                                 "attendre 0.3\nannuler",
                                 {{300, 300}, {100, 400}}}),
    [](const auto& info) { return std::string(info.param.nom); });

} // namespace
