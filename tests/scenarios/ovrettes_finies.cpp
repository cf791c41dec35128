// A finished label stays as it was drawn: the panel's changes are for the
// next label. And the gestures that finish a label: Shift's 45° steps, the
// trapezoid around a short text, a drag exactly 0.1 s after the press.

#include "tests/scenarios/scenario_banc.h"

namespace {

using ::testing::ElementsAre;

const std::string kOutil = "outil \"Outil Ovrettes\"\n";

struct CasPanneau {
    const char* nom;
    const char* lignes;    // the panel changes after two labels
    const char* troisieme; // the third label's text
};

class ApresLeTrace : public BancScenario, public ::testing::WithParamInterface<CasPanneau> {};

TEST_P(ApresLeTrace, LesOvrettesFiniesRestentTellesQuelles) {
    Demarre();
    Joue(kOutil + Ovrette({{100, 100}}, {160, 160}) + Ovrette({{300, 100}}, {360, 160}));
    const nlohmann::json avant = Labels();
    ASSERT_EQ(avant.size(), 2u);

    Joue(GetParam().lignes);
    EXPECT_EQ(Labels(), avant);

    Joue(Ovrette({{100, 400}}, {160, 460}));
    const nlohmann::json apres = Labels();
    ASSERT_EQ(apres.size(), 3u);
    EXPECT_EQ(apres[1], avant[0]);
    EXPECT_EQ(apres[2], avant[1]);
    EXPECT_EQ(Texte(apres[0])["contents"], GetParam().troisieme);
    EXPECT_EQ(Texte(apres[1])["contents"], "2");
    EXPECT_EQ(Texte(apres[2])["contents"], "1");
}

INSTANTIATE_TEST_SUITE_P(
    Scenarios, ApresLeTrace,
    ::testing::Values(CasPanneau{"Epaisseur", "saisir PANzoneEpaisseur \"3\"", "3"},
                      CasPanneau{"TexteLibre",
                                 "choisir PANlisteTypeTexte 1\nsaisir PANzoneTexteLibre \"Vanne\"",
                                 "Vanne"},
                      CasPanneau{"Points", "menu-panneau 3\ncliquer PtRondPlein", "3"},
                      CasPanneau{"Marges", "saisir PANzoneMargeHoriz \"20\"", "3"},
                      CasPanneau{"Forme", "cliquer PANOvrCercle", "3"},
                      CasPanneau{"TexteAvant", "saisir PANzoneTexteAvant \"Fig. \"", "Fig. 3"}),
    [](const auto& info) { return std::string(info.param.nom); });

// Labels read from a file are finished labels too.
TEST_F(BancScenario, UneOvretteLueDUnFichierNeChangePasAvecLePanneau) {
    Demarre();
    Joue(kOutil + Ovrette({{100, 100}}, {160, 160}) + "enregistrer deux.svg\nouvrir deux.svg\n");
    const nlohmann::json avant = Labels();
    ASSERT_EQ(avant.size(), 1u);
    Joue("saisir PANzoneEpaisseur \"3\"\nsaisir PANzoneTexteAvant \"N° \"");
    EXPECT_EQ(Labels(), avant);
}

// The long release still draws its label at once.
TEST_F(BancScenario, LAppuiLongDessineSonOvrette) {
    Demarre();
    Joue(kOutil + "survoler 100 100\nappuyer 100 100\nattendre 1.5\nrelacher 100 100");
    const nlohmann::json labels = Labels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(Texte(labels[0])["contents"], "1");
    EXPECT_GE(Partie(labels[0], "Hampes")["children"][0]["segments"].size(), 2u);
}

// Shift: the leader goes to the nearest multiple of 45°, halves up, with the
// length the cursor gave.
struct CasContrainte {
    float curseur; // degrees from the tip to the cursor
    float attendu;
};

class Majuscule : public BancScenario, public ::testing::WithParamInterface<CasContrainte> {};

TEST_P(Majuscule, LAngleVaAuMultipleDe45LePlusProche) {
    const ai::RealPoint pointe{200, 300};
    const double a = GetParam().curseur * M_PI / 180;
    const ai::RealPoint curseur{static_cast<float>(200 + 100 * std::cos(a)),
                                static_cast<float>(300 + 100 * std::sin(a))};
    Demarre();
    std::ostringstream s;
    s << kOutil << "survoler 200 300\nappuyer 200 300\nattendre 0.2\nglisser " << curseur.h << ' '
      << curseur.v << " maj\nrelacher " << curseur.h << ' ' << curseur.v << " maj\n";
    Joue(s.str());
    const nlohmann::json labels = Labels();
    ASSERT_EQ(labels.size(), 1u);
    const std::vector<ai::RealPoint> hampe = Ancres(Partie(labels[0], "Hampes")["children"][0]);
    ASSERT_GE(hampe.size(), 2u);
    // The elbow (or, along a horizontal, the attach's end) lies on the constrained line.
    const ai::RealPoint coude = hampe[1];
    const double angle = std::atan2(coude.v - pointe.v, coude.h - pointe.h) * 180 / M_PI;
    EXPECT_NEAR(std::remainder(angle - GetParam().attendu, 360.0), 0, 1e-3) << angle;
    EXPECT_GE(Distance(coude, pointe), 100 - 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, Majuscule,
                         ::testing::Values(CasContrainte{10, 0}, CasContrainte{22, 0},
                                           CasContrainte{23, 45}, CasContrainte{50, 45},
                                           CasContrainte{70, 90}, CasContrainte{100, 90},
                                           CasContrainte{130, 135}, CasContrainte{200, 180},
                                           CasContrainte{350, 360}));

// A trapezoid around a short text stays a trapezoid (a triangle at worst):
// its top is never shorter than zero. A wide text keeps the usual shape.
struct CasTrapeze {
    const char* nom;
    const char* texte;
    const char* hampes; // leader kind button
    ai::RealPoint fin;
    const char* touches; // drag modifiers
};

class Trapeze : public BancScenario, public ::testing::WithParamInterface<CasTrapeze> {};

TEST_P(Trapeze, NeSeCroisePas) {
    const CasTrapeze& cas = GetParam();
    Demarre();
    std::ostringstream s;
    s << kOutil << "cliquer PANOvrTrapeze\ncliquer " << cas.hampes << "\nsaisir PANzoneTexteAuto \""
      << cas.texte << "\"\nsurvoler 300 300\nappuyer 300 300\nattendre 0.2\nglisser " << cas.fin.h
      << ' ' << cas.fin.v << ' ' << cas.touches << "\nrelacher " << cas.fin.h << ' ' << cas.fin.v
      << '\n';
    Joue(s.str());
    const nlohmann::json labels = Labels();
    ASSERT_EQ(labels.size(), 1u);
    const std::vector<ai::RealPoint> cadre = Ancres(Partie(labels[0], "Ovrette"));
    ASSERT_EQ(cadre.size(), 4u);
    // Top left, top right, bottom right, bottom left.
    const float haut = cadre[1].h - cadre[0].h, base = cadre[2].h - cadre[3].h;
    const float hauteur = cadre[0].v - cadre[3].v;
    EXPECT_GE(haut, -1e-3f);
    EXPECT_NEAR(base - std::max(haut, 0.f), 2 * hauteur / std::sqrt(3.f), 1e-2);
    // The text lies in the middle of the frame's mid-height.
    const nlohmann::json bornes = Texte(labels[0])["bounds"];
    const float milieu = (bornes[0].get<float>() + bornes[2].get<float>()) / 2;
    EXPECT_NEAR(milieu, (cadre[0].h + cadre[1].h + cadre[2].h + cadre[3].h) / 4, 1e-2);
}

INSTANTIATE_TEST_SUITE_P(
    Scenarios, Trapeze,
    ::testing::Values(CasTrapeze{"ObliqueADroite", "1", "PANhampesClassiques", {380, 380}, ""},
                      CasTrapeze{"ObliqueAGauche", "1", "PANhampesClassiques", {220, 380}, ""},
                      CasTrapeze{
                          "ObliqueRetournee", "1", "PANhampesClassiques", {380, 380}, "ctrl"},
                      CasTrapeze{"Horizontale", "1", "PANhampesHorizontales", {380, 380}, ""},
                      CasTrapeze{"Verticale", "1", "PANHampesVerticales", {380, 380}, ""},
                      CasTrapeze{"VerticaleAGauche", "1", "PANHampesVerticales", {220, 380}, ""},
                      CasTrapeze{"TexteLarge", "Pompe 12", "PANhampesClassiques", {380, 380}, ""}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(BancScenario, UnTexteLargeGardeLeTrapezeHabituel) {
    Demarre();
    Joue(kOutil + "cliquer PANOvrTrapeze\nsaisir PANzoneTexteAuto \"Pompe 12\"\n" +
         Ovrette({{300, 300}}, {380, 380}));
    const nlohmann::json labels = Labels();
    ASSERT_EQ(labels.size(), 1u);
    const std::vector<ai::RealPoint> cadre = Ancres(Partie(labels[0], "Ovrette"));
    ASSERT_EQ(cadre.size(), 4u);
    const nlohmann::json bornes = Texte(labels[0])["bounds"];
    // The base is the text's width and both margins of 8 points.
    EXPECT_NEAR(cadre[2].h - cadre[3].h, bornes[2].get<float>() - bornes[0].get<float>() + 2 * 8,
                1e-2);
    EXPECT_GT(cadre[1].h - cadre[0].h, 1);
}

// The script's clock counts whole microseconds: two waits of 0.05 s are the
// 0.1 s after which a drag finishes the label.
struct CasDelai {
    const char* avant;    // waits before the press
    const char* attentes; // from the press to the drag
    bool trace;
};

class Delai : public BancScenario, public ::testing::WithParamInterface<CasDelai> {};

TEST_P(Delai, UnGlissementA01SecondeFinitLOvrette) {
    Demarre();
    Joue(kOutil + GetParam().avant + "survoler 100 100\nappuyer 100 100\n" + GetParam().attentes +
         "glisser 160 160\nrelacher 160 160");
    const nlohmann::json labels = Labels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(Partie(labels[0], "Hampes")["children"][0]["segments"].empty(), !GetParam().trace);
}

// At 1099.999 s on the clock, the seconds of the press and of the drag 0.1 s
// later differ by a little less than 0.1 once written as floating seconds.
INSTANTIATE_TEST_SUITE_P(Scenarios, Delai,
                         ::testing::Values(CasDelai{"", "attendre 0.05\nattendre 0.05\n", true},
                                           CasDelai{"", "attendre 0.1\n", true},
                                           CasDelai{"", "attendre 0.03\nattendre 0.07\n", true},
                                           CasDelai{"attendre 99.999\n", "attendre 0.1\n", true},
                                           CasDelai{"", "attendre 0.05\nattendre 0.049999\n",
                                                    false},
                                           CasDelai{"", "attendre 0.05\n", false}));

} // namespace
