// A hand-edited font index correction ("VariablePolice") at the ends of the
// 32-bit range: the plug-in starts, its font list and labels work, and an
// index the host's list lacks keeps the text's font as before.

#include "tests/scenarios/scenario_banc.h"

namespace {

struct CasPolice {
    ai::int32 variable;
    const char* apresLeChoix; // the font of a label drawn after choosing list item 1
};

class VariablePolice : public BancScenario, public ::testing::WithParamInterface<CasPolice> {};

TEST_P(VariablePolice, NeDebordePas) {
    Demarre();
    Redemarre([](nlohmann::json& prefs) {
        prefs["BrenxOvr"]["VariablePolice"] = GetParam().variable;
        prefs["BrenxOvr"]["NumPolice"] = 1;
    });
    EXPECT_EQ(Hote().toolkit().view("PANlistePolices").selectedIndex(), -1);
    Joue("outil \"Outil Ovrettes\"\n" + Ovrette({{100, 100}}, {160, 160}) +
         "choisir PANlistePolices 1\n" + Ovrette({{300, 100}}, {360, 160}));
    const nlohmann::json labels = Labels();
    ASSERT_EQ(labels.size(), 2u);
    // The host's list has no such index: the text keeps the font it has.
    EXPECT_EQ(Texte(labels[1])["font"], "0");
    EXPECT_EQ(Texte(labels[0])["font"], GetParam().apresLeChoix);
    for (const nlohmann::json& label : labels)
        EXPECT_EQ(Texte(label)["contents"], label == labels[0] ? "2" : "1");
}

// Item 1 is index 1 whenever 1 − VariablePolice has a 32-bit font number.
INSTANTIATE_TEST_SUITE_P(Scenarios, VariablePolice,
                         ::testing::Values(CasPolice{2147483647, "1"}, CasPolice{2147483646, "1"},
                                           CasPolice{-2147483647 - 1, "0"}));

} // namespace
