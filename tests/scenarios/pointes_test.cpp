// Modifying a label by one tip: a press near a leader's tip and a drag move
// that tip and nothing else of the label, for every leader kind, click order
// and side. And the marks: after any sequence of size changes and
// modifications, every leader has its mark, its tip where the leader starts.

#include "tests/scenarios/scenario_banc.h"

#include <optional>

namespace {

const std::string kOutil = "outil \"Outil Ovrettes\"\n";

// The factory's arrowhead starts its leader 7 points (at 100 %) from the tip.
constexpr float kDebutFleche = 7;

std::string Point(ai::RealPoint p) {
    std::ostringstream s;
    s << p.h << ' ' << p.v;
    return s.str();
}

class BancPointes : public BancScenario {
protected:
    // The index, among the label's leaders (front to back), of the one whose
    // start lies nearest `pointe`.
    static std::size_t HampeDe(const nlohmann::json& label, ai::RealPoint pointe) {
        const nlohmann::json hampes = Partie(label, "Hampes")["children"];
        std::size_t meilleure = 0;
        for (std::size_t i = 0; i < hampes.size(); ++i)
            if (Distance(Ancres(hampes[i]).at(0), pointe) <
                Distance(Ancres(hampes[meilleure]).at(0), pointe))
                meilleure = i;
        return meilleure;
    }

    // A press on the leader that starts nearest `pointe`, at `t` of its first
    // stroke (the mouse hovering there first), then a drag to `vers` and the
    // release; no drag without `vers`. Near the tip the press moves that tip,
    // past the middle the common end of all leaders.
    void Modifie(ai::RealPoint pointe, float t, std::optional<ai::RealPoint> vers) {
        const nlohmann::json label = Labels().at(0);
        const std::vector<ai::RealPoint> a =
            Ancres(Partie(label, "Hampes")["children"][HampeDe(label, pointe)]);
        const ai::RealPoint appui{a[0].h + t * (a[1].h - a[0].h), a[0].v + t * (a[1].v - a[0].v)};
        std::string lignes = "survoler " + Point(appui) + "\nappuyer " + Point(appui) + "\n";
        if (vers)
            lignes += "attendre 0.2\nglisser " + Point(*vers) + "\nrelacher " + Point(*vers);
        else
            lignes += "relacher " + Point(appui);
        Joue(lignes + "\nattendre 0.5\n");
    }

    // Every leader has its mark, and starts the mark's length from its tip.
    static void ChaqueHampeASaMarque(const nlohmann::json& label, float zoom) {
        const nlohmann::json hampes = Partie(label, "Hampes")["children"];
        const nlohmann::json marques = Partie(label, "Pointes")["children"];
        ASSERT_EQ(marques.size(), hampes.size());
        std::vector<bool> prise(marques.size(), false);
        for (std::size_t i = 0; i < hampes.size(); ++i) {
            const ai::RealPoint debut = Ancres(hampes[i]).at(0);
            bool trouvee = false;
            for (std::size_t j = 0; j < marques.size() && !trouvee; ++j) {
                if (prise[j] || marques[j]["segments"].empty())
                    continue;
                // The elegant arrowhead's tip is its first anchor.
                const float ecart = Distance(debut, Ancres(marques[j])[0]);
                if (std::abs(ecart - zoom / 100 * kDebutFleche) < 1e-2f)
                    prise[j] = trouvee = true;
            }
            EXPECT_TRUE(trouvee) << "leader " << i << " has no mark at its tip";
        }
    }
};

struct CasPointe {
    const char* nom;
    const char* hampes; // the leader kind's button
    std::vector<ai::RealPoint> pointes;
    ai::RealPoint fin;
    const char* touches; // modifiers of the drawing drag
    std::size_t pointe;  // the tip moved, in click order
    ai::RealPoint vers;
};

std::string Dessin(const CasPointe& cas) {
    std::string lignes = kOutil + "cliquer " + cas.hampes + "\n";
    std::string dessin = Ovrette(cas.pointes, cas.fin);
    if (*cas.touches) {
        // The modifiers go on the drag and the release.
        for (const char* geste : {"glisser ", "relacher "}) {
            const std::size_t debut = dessin.rfind(geste);
            const std::size_t fin = dessin.find('\n', debut);
            dessin.insert(fin, std::string(" ") + cas.touches);
        }
    }
    return lignes + dessin;
}

class UnePointe : public BancPointes, public ::testing::WithParamInterface<CasPointe> {};

TEST_P(UnePointe, SeuleCettePointeBouge) {
    const CasPointe& cas = GetParam();
    Demarre();
    Joue(Dessin(cas));
    const nlohmann::json avant = Labels().at(0);
    const ai::RealPoint pointe = cas.pointes[cas.pointe];
    const std::size_t m = HampeDe(avant, pointe);

    Modifie(pointe, 0.3f, cas.vers);
    const nlohmann::json apres = Labels().at(0);
    ASSERT_EQ(Labels().size(), 1u);

    // The text (its content and its place), the frame and the name as they were.
    EXPECT_EQ(Texte(apres), Texte(avant));
    EXPECT_EQ(Partie(apres, "Ovrette"), Partie(avant, "Ovrette"));
    EXPECT_EQ(apres["name"], avant["name"]);

    // The other leaders as they were; the moved one from the new tip to where
    // its elbow lay across the label, the rest of it (the carrier's stroke to
    // the label, an attach) unchanged.
    const nlohmann::json hampesAvant = Partie(avant, "Hampes")["children"];
    const nlohmann::json hampesApres = Partie(apres, "Hampes")["children"];
    ASSERT_EQ(hampesApres.size(), hampesAvant.size());
    for (std::size_t i = 0; i < hampesAvant.size(); ++i) {
        if (i != m) {
            EXPECT_EQ(hampesApres[i], hampesAvant[i]) << "leader " << i;
        }
    }
    const std::vector<ai::RealPoint> a = Ancres(hampesAvant[m]), b = Ancres(hampesApres[m]);
    ASSERT_EQ(b.size(), a.size());
    EXPECT_NEAR(Distance(b[0], cas.vers), 1.5f * kDebutFleche, 1e-3);
    const std::string type = cas.hampes;
    const ai::RealPoint coude = type == "PANhampesHorizontales" ? ai::RealPoint{a[1].h, cas.vers.v}
                                : type == "PANHampesVerticales" ? ai::RealPoint{cas.vers.h, a[1].v}
                                                                : a[1];
    EXPECT_THAT(b[1], Pres(coude));
    for (std::size_t j = 2; j < a.size(); ++j)
        EXPECT_THAT(b[j], Pres(a[j])) << "anchor " << j;

    // One mark moved, onto the new tip.
    const nlohmann::json marquesAvant = Partie(avant, "Pointes")["children"];
    const nlohmann::json marquesApres = Partie(apres, "Pointes")["children"];
    ASSERT_EQ(marquesApres.size(), marquesAvant.size());
    int changees = 0;
    for (std::size_t i = 0; i < marquesAvant.size(); ++i)
        if (marquesApres[i] != marquesAvant[i]) {
            ++changees;
            EXPECT_THAT(Ancres(marquesApres[i]).at(0), Pres(cas.vers));
        }
    EXPECT_EQ(changees, 1);
}

constexpr const char* kObliques = "PANhampesClassiques";
constexpr const char* kHorizontales = "PANhampesHorizontales";
constexpr const char* kVerticales = "PANHampesVerticales";
const std::vector<ai::RealPoint> kHautBas{{100, 300}, {100, 200}}, kBasHaut{{100, 200}, {100, 300}};
const std::vector<ai::RealPoint> kADroiteHautBas{{300, 300}, {300, 200}};
const std::vector<ai::RealPoint> kGaucheDroite{{100, 100}, {200, 80}, {300, 100}};
const std::vector<ai::RealPoint> kDroiteGauche{{300, 100}, {200, 80}, {100, 100}};

INSTANTIATE_TEST_SUITE_P(
    Scenarios, UnePointe,
    ::testing::Values(
        CasPointe{"HorizontalesPremiere", kHorizontales, kHautBas, {200, 260}, "", 0, {90, 320}},
        CasPointe{"HorizontalesPorteuse", kHorizontales, kHautBas, {200, 260}, "", 1, {80, 180}},
        CasPointe{"HorizontalesBasHaut", kHorizontales, kBasHaut, {200, 260}, "", 0, {80, 180}},
        CasPointe{
            "HorizontalesBasHautDerniere", kHorizontales, kBasHaut, {200, 260}, "", 1, {90, 320}},
        CasPointe{
            "HorizontalesAGauche", kHorizontales, kADroiteHautBas, {200, 260}, "", 0, {310, 320}},
        CasPointe{"HorizontalesAGauchePorteuse",
                  kHorizontales,
                  kADroiteHautBas,
                  {200, 260},
                  "",
                  1,
                  {320, 180}},
        CasPointe{"HorizontalesSousLeBout", kHorizontales, kHautBas, {200, 150}, "", 0, {90, 320}},
        CasPointe{
            "VerticalesGaucheDroite", kVerticales, kGaucheDroite, {350, 250}, "", 0, {90, 60}},
        CasPointe{"VerticalesGaucheDroiteMilieu",
                  kVerticales,
                  kGaucheDroite,
                  {350, 250},
                  "",
                  1,
                  {210, 60}},
        CasPointe{"VerticalesGaucheDroiteDerniere",
                  kVerticales,
                  kGaucheDroite,
                  {350, 250},
                  "",
                  2,
                  {320, 90}},
        CasPointe{"VerticalesGaucheDroiteCadreAGauche",
                  kVerticales,
                  kGaucheDroite,
                  {50, 250},
                  "",
                  2,
                  {320, 60}},
        CasPointe{
            "VerticalesDroiteGauche", kVerticales, kDroiteGauche, {50, 250}, "", 0, {310, 60}},
        CasPointe{"VerticalesDroiteGaucheDerniere",
                  kVerticales,
                  kDroiteGauche,
                  {50, 250},
                  "",
                  2,
                  {90, 90}},
        CasPointe{"VerticalesDroiteGaucheCadreADroite",
                  kVerticales,
                  kDroiteGauche,
                  {350, 250},
                  "",
                  0,
                  {310, 60}},
        CasPointe{"UneVerticale", kVerticales, {{100, 100}}, {200, 250}, "", 0, {80, 60}},
        CasPointe{"Obliques", kObliques, kGaucheDroite, {200, 250}, "", 0, {60, 160}},
        CasPointe{"ObliquesDerniere", kObliques, kGaucheDroite, {200, 250}, "", 2, {330, 60}},
        CasPointe{"ObliqueQuiChangeDeSens", kObliques, {{100, 100}}, {200, 200}, "", 0, {260, 120}},
        CasPointe{"ObliqueRetournee", kObliques, {{100, 100}}, {200, 200}, "ctrl", 0, {120, 60}},
        CasPointe{"ObliqueHorizontale", kObliques, {{100, 100}}, {250, 100}, "", 0, {90, 140}}),
    [](const auto& info) { return std::string(info.param.nom); });

struct CasTailles {
    const char* nom;
    const char* hampes;
    std::vector<ai::RealPoint> pointes;
    ai::RealPoint fin;
    const char* taille; // the size after 0
    bool glisser;       // the last press drags
    float t;            // where the last press lies on its leader
};

class Tailles : public BancPointes, public ::testing::WithParamInterface<CasTailles> {};

TEST_P(Tailles, ChaqueHampeGardeSaMarque) {
    const CasTailles& cas = GetParam();
    Demarre();
    Joue(kOutil + "cliquer " + cas.hampes + "\n" + Ovrette(cas.pointes, cas.fin));
    const ai::RealPoint premiere = cas.pointes[0], seconde = cas.pointes[1];
    const ai::RealPoint vers{premiere.h - 20, premiere.v - 30};

    Joue("saisir PANzoneZoom \"0\"");
    Modifie(premiere, 0.3f, vers);
    EXPECT_TRUE(Partie(Labels().at(0), "Pointes").is_null());
    Joue(std::string("saisir PANzoneZoom \"") + cas.taille + "\"");
    Modifie(seconde, cas.t,
            cas.glisser ? std::optional<ai::RealPoint>({seconde.h + 10, seconde.v - 30})
                        : std::nullopt);
    ChaqueHampeASaMarque(Labels().at(0), std::stof(cas.taille));

    // And read back once more, the marks' tips where the leaders start.
    Modifie(cas.pointes[2], 0.3f, ai::RealPoint{cas.pointes[2].h + 5, cas.pointes[2].v - 20});
    ChaqueHampeASaMarque(Labels().at(0), std::stof(cas.taille));
}

INSTANTIATE_TEST_SUITE_P(
    Scenarios, Tailles,
    ::testing::Values(
        CasTailles{"UnePointe", kObliques, kGaucheDroite, {200, 250}, "150", true, 0.3f},
        CasTailles{"AppuiSansGlisser", kObliques, kGaucheDroite, {200, 250}, "150", false, 0.3f},
        CasTailles{"ToutesLesHampes", kObliques, kGaucheDroite, {200, 250}, "150", true, 0.8f},
        CasTailles{"AutreTaille", kObliques, kGaucheDroite, {200, 250}, "200", true, 0.3f},
        CasTailles{"Verticales", kVerticales, kDroiteGauche, {50, 250}, "150", true, 0.3f},
        CasTailles{"Horizontales",
                   kHorizontales,
                   {{100, 300}, {100, 200}, {110, 100}},
                   {200, 260},
                   "150",
                   true,
                   0.3f}),
    [](const auto& info) { return std::string(info.param.nom); });

} // namespace

// A frame the panel asks for, added by a press on a frameless label, is
// drawn at once around the label's text: no empty frame is left behind.
class CadreAjoute : public BancPointes, public ::testing::WithParamInterface<const char*> {};

TEST_P(CadreAjoute, EstTraceAutourDuTexte) {
    Demarre();
    Joue(kOutil + "cliquer " + GetParam() + "\ncliquer PANOvrSans\n" +
         Ovrette({{100, 100}}, {200, 200}) + "cliquer PANOvrCercle\n");
    Modifie({100, 100}, 0.3f, std::nullopt);
    const nlohmann::json label = Labels().at(0);
    const std::vector<ai::RealPoint> cadre = Ancres(Partie(label, "Ovrette"));
    ASSERT_EQ(cadre.size(), 4u);
    // The ellipse's left, top, right and bottom points, around the text.
    const nlohmann::json bornes = Texte(label)["bounds"];
    EXPECT_LT(cadre[0].h, bornes[0].get<float>());
    EXPECT_GT(cadre[1].v, bornes[1].get<float>());
    EXPECT_GT(cadre[2].h, bornes[2].get<float>());
    EXPECT_LT(cadre[3].v, bornes[3].get<float>());
}

INSTANTIATE_TEST_SUITE_P(Scenarios, CadreAjoute,
                         ::testing::Values(kObliques, kHorizontales, kVerticales));

// A label of an empty free text is saved and read back with its empty text:
// the label reopened is the one saved, and the plug-in still modifies it.
TEST_F(BancPointes, UneOvretteAuTexteVideRelueSeModifie) {
    Demarre();
    Joue(kOutil + "choisir PANlisteTypeTexte 1\nsaisir PANzoneTexteLibre \"\"\n" +
         Ovrette({{100, 100}}, {200, 200}) + "enregistrer texte-vide.svg\n");
    const nlohmann::json enregistre = Labels();
    ASSERT_EQ(enregistre.size(), 1u);
    ASSERT_EQ(Texte(enregistre[0])["contents"], "");

    Joue("ouvrir texte-vide.svg\n");
    EXPECT_EQ(Labels(), enregistre);
    Modifie({100, 100}, 0.1f, ai::RealPoint{80, 120});
    const nlohmann::json modifie = Labels().at(0);
    EXPECT_THAT(Ancres(Partie(modifie, "Pointes")["children"].at(0)).at(0),
                Pres(ai::RealPoint{80, 120}));
    EXPECT_EQ(Texte(modifie)["contents"], "");
}
