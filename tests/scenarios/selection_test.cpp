// The host's selection tool and Édition commands on the plug-in's labels:
// a label is selected, moved, copied and pasted whole and stays a label
// the plug-in modifies; art the plug-in holds handles to may go or move
// under it in the middle of its gestures.

#include "tests/scenarios/scenario_banc.h"

#include "platform/edit/Editing.h"
#include "platform/edit/Selection.h"

#include <regex>

namespace {

const std::string kOutil = "outil \"Outil Ovrettes\"\n";
const std::string kSelection = "outil \"Adobe Select Tool\"\n";

std::vector<ai::RealPoint> ToutesLesAncres(const nlohmann::json& art) {
    std::vector<ai::RealPoint> ancres;
    if (art["type"] == "path")
        for (const nlohmann::json& s : art["segments"])
            ancres.push_back({s["p"][0].get<float>(), s["p"][1].get<float>()});
    if (art.contains("children"))
        for (const nlohmann::json& enfant : art["children"])
            for (ai::RealPoint p : ToutesLesAncres(enfant))
                ancres.push_back(p);
    return ancres;
}

// Every anchor of `apres` is that of `avant` moved by (dh, dv).
void ExpectDeplacees(const nlohmann::json& avant, const nlohmann::json& apres, float dh, float dv) {
    const std::vector<ai::RealPoint> a = ToutesLesAncres(avant);
    const std::vector<ai::RealPoint> b = ToutesLesAncres(apres);
    ASSERT_FALSE(a.empty());
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        EXPECT_THAT(b[i], Pres(ai::RealPoint{a[i].h + dh, a[i].v + dv}));
}

class Selection : public BancScenario {
protected:
    // The last line of the journal.
    std::string DerniereLigne() { return Hote().journal().lines().back(); }
};

TEST_F(Selection, UnClicSurUneOvretteLaSelectionneEntiereEtUnGlisserLaDeplace) {
    Demarre();
    Joue(kOutil + Ovrette({{100, 100}}, {160, 160}));
    const nlohmann::json avant = Labels();
    ASSERT_EQ(avant.size(), 1u);
    Joue(kSelection + "appuyer 130 130\nglisser 140 130\nglisser 160 120\nrelacher 160 120\n"
                      "montrer selection");
    EXPECT_THAT(DerniereLigne(), ::testing::StartsWith("selection n=1 "));
    const nlohmann::json apres = Labels();
    ASSERT_EQ(apres.size(), 1u);
    ExpectDeplacees(avant[0], apres[0], 30, -10);
    // Still a label: the label tool claims it where it now is.
    Joue(kOutil + "survoler 160 120\nmontrer curseur");
    EXPECT_EQ(DerniereLigne(), "curseur CurseurModifier");
    Joue("annuler\nannuler");
    EXPECT_EQ(Labels(), avant);
}

TEST_F(Selection, UneOvretteColleeEstUneOvretteQueLOutilModifie) {
    Demarre();
    Joue(kOutil + Ovrette({{100, 100}}, {160, 160}));
    const nlohmann::json avant = Labels();
    Joue(kSelection + "appuyer 130 130\nrelacher 130 130\ncopier\ncoller");
    // The paste goes into the current layer, behind the plug-in's own layer.
    const nlohmann::json labels = Labels();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0], avant[0]);
    const nlohmann::json& colle = labels[1];
    EXPECT_EQ(colle["name"], avant[0]["name"]);
    EXPECT_EQ(Texte(colle)["contents"], Texte(avant[0])["contents"]);
    ExpectDeplacees(avant[0], colle, 10, -10);
    const std::vector<ai::RealPoint> ancres = ToutesLesAncres(colle);
    // Hover claims the pasted label, and a press on its leader rebuilds it.
    Joue(kOutil + "survoler 140 120\nmontrer curseur");
    EXPECT_EQ(DerniereLigne(), "curseur CurseurModifier");
    Joue("appuyer 140 120\nattendre 0.2\nglisser 200 250\nrelacher 200 250\nattendre 0.5");
    const nlohmann::json apres = Labels();
    ASSERT_EQ(apres.size(), 2u);
    EXPECT_EQ(apres[0], avant[0]);
    EXPECT_NE(ToutesLesAncres(apres[1]), ancres);
}

// As another editor gives it back: without its own attributes (a plain SVG
// copy drops the inkscape: ones) and moved by a group's transform.
TEST_F(Selection, UneOvretteRevenueDUnAutreEditeurEstToujoursUneOvrette) {
    Demarre();
    Joue(kOutil + Ovrette({{100, 100}}, {160, 160}));
    const nlohmann::json avant = Labels();
    Joue(kSelection + "appuyer 130 130\nrelacher 130 130\ncopier\nsupprimer");
    std::string svg = Hote().editing().ownClipboard();
    svg = std::regex_replace(svg, std::regex(R"( inkscape:label="[^"]*")"), "");
    const std::size_t groupe = svg.find("<g id=\"ovrette");
    const std::size_t fin = svg.rfind("</svg>");
    ASSERT_NE(groupe, std::string::npos);
    svg.insert(fin, "</g>");
    svg.insert(groupe, "<g transform=\"translate(5 -7)\">");
    Hote().editing().ownClipboard() = svg;
    Joue("coller");
    const nlohmann::json labels = Labels();
    ASSERT_EQ(labels.size(), 1u);
    // The pasted art is the other editor's group, the label inside it.
    const nlohmann::json label =
        labels[0]["name"] == avant[0]["name"] ? labels[0] : labels[0]["children"][0];
    EXPECT_EQ(label["name"], avant[0]["name"]);
    ExpectDeplacees(avant[0], label, 5 + 10, 7 - 10);
    Joue(kOutil + "survoler 145 127\nmontrer curseur");
    EXPECT_EQ(DerniereLigne(), "curseur CurseurModifier");
}

TEST_F(Selection, CollerCeQuiNEstPasDuSvgEstRefuse) {
    Demarre();
    Joue(kOutil + Ovrette({{100, 100}}, {160, 160}));
    const nlohmann::json avant = Labels();
    platform::ScriptPlayer joueur(
        Hote(), platform::scriptFromText("coller.ovr", "presse-papiers \"du texte\"\ncoller", {}));
    EXPECT_FALSE(joueur.play());
    EXPECT_EQ(joueur.failureText(), "coller.ovr:2: coller: the clipboard holds no SVG drawing");
    EXPECT_EQ(Labels(), avant);
}

struct CasPerime {
    const char* nom;
    std::string avant;   // the label tool's lines before the edit
    std::string edition; // in the middle of the gesture
    std::string suite;   // the gesture goes on
    std::size_t labels;  // labels at the end
};

class HandlesPerimes : public Selection, public ::testing::WithParamInterface<CasPerime> {};

// The plug-in's next drawing step finds its handles stale or moved: no
// crash, nothing drawn into art that is gone, and the next label whole.
TEST_P(HandlesPerimes, LOutilContinueSansRienCasser) {
    Demarre();
    Joue(kOutil + Ovrette({{100, 100}}, {160, 160}));
    Joue(GetParam().avant + GetParam().edition + GetParam().suite);
    EXPECT_EQ(Labels().size(), GetParam().labels);
    // The plug-in goes on drawing labels.
    Joue("deselectionner\n" + Ovrette({{400, 600}}, {460, 660}));
    EXPECT_EQ(Labels().size(), GetParam().labels + 1);
}

const std::string kPointe = "survoler 300 300\nappuyer 300 300\nrelacher 300 300\nattendre 0.3\n";
const std::string kModifie = "survoler 130 130\nappuyer 130 130\nattendre 0.2\nglisser 150 170\n";
const std::string kFinPointes =
    "survoler 350 300\nappuyer 350 300\nattendre 0.2\nglisser 380 380\nrelacher 380 380\n";
const std::string kFinModif = "glisser 170 190\nrelacher 170 190\n";

INSTANTIATE_TEST_SUITE_P(
    Cas, HandlesPerimes,
    ::testing::Values(
        CasPerime{"PointesSupprimees", kPointe, "tout-selectionner\nsupprimer\n", kFinPointes, 1},
        CasPerime{"PointesDeplacees", kPointe, "tout-selectionner\nfleche droite maj\n",
                  kFinPointes, 2},
        CasPerime{"ModifieeSupprimee", kModifie, "tout-selectionner\nsupprimer\n", kFinModif, 0},
        CasPerime{"ModifieeDeplacee", kModifie, "tout-selectionner\nfleche bas\n", kFinModif, 1},
        CasPerime{"ModifieeCoupeePuisCollee", kModifie, "tout-selectionner\ncouper\ncoller\n",
                  kFinModif, 1}),
    [](const auto& info) { return std::string(info.param.nom); });

} // namespace
