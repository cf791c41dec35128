// Hover detection and the press together: the tracking message over a
// leader lets the next press modify that label.

#include "Source/Survol.h"
#include "tests/modif/modif_banc.h"

namespace {

constexpr ai::RealPoint kA{100, 100}, kB{200, 80}, kFin{200, 250};

TEST_F(BancModif, UnSurvolDeHampePuisUnAppuiModifieLeLabel) {
    Dessine({kA, kB}, kFin);
    const ai::ArtHandle groupe = c.t.AHGroupe;
    const ai::RealPoint sur = Entre(kA, kFin, 0.2f), vers{60, 160};
    ASSERT_EQ(SuiviCurseur(c, Message(sur, 0)), ai::kNoErr);
    ASSERT_TRUE(c.survol.SurModif);

    ASSERT_EQ(Appui(sur), ai::kNoErr);
    EXPECT_TRUE(c.g.ModifierTraces);
    EXPECT_EQ(c.t.AHGroupe, groupe);
    Attend(0.2);
    ASSERT_EQ(Glisse(vers), ai::kNoErr);
    EXPECT_THAT(Sommets(c.t.AHBout[0]).at(0), Pres(vers));
    EXPECT_THAT(Sommets(c.t.AHHampe[0]).at(1), Pres(kFin));
    EXPECT_THAT(Sommets(c.t.AHBout[1]).at(0), Pres(kB));
}

// The panel's redraw after a press that did not drag draws the label read
// back where it stands, not with the leaders of the label drawn before.
TEST_F(BancModif, UnRedessinApresLAppuiLaisseLesHampesEnPlace) {
    Dessine({kA, kB}, kFin);
    Dessine({{400, 400}}, {500, 300});
    AppuiSurHampe(Entre(kB, kFin, 0.3f));
    ASSERT_EQ(Relache(Entre(kB, kFin, 0.3f)), ai::kNoErr);
    const std::vector<ai::RealPoint> hampes[] = {Sommets(c.t.AHHampe[0]), Sommets(c.t.AHHampe[1])};

    c.g.DoitRedessiner = true;
    ASSERT_EQ(SuiviCurseur(c, Message(kFin, 0)), ai::kNoErr);
    for (int i = 0; i < 2; ++i) {
        const std::vector<ai::RealPoint> apres = Sommets(c.t.AHHampe[i]);
        ASSERT_EQ(apres.size(), hampes[i].size()) << i;
        for (std::size_t j = 0; j < apres.size(); ++j)
            EXPECT_THAT(apres[j], Pres(hampes[i][j])) << i << " " << j;
    }
}

// A label another editor broke — its text deleted, its leaders' group no
// longer "Hampes" — is no label to hover: the leader is an ordinary path,
// and the press after it starts a new label.
struct Casse {
    const char* nom;
    void (*casse)(Contexte& c);
};
const Casse kCasses[] = {
    {"SansTexte", [](Contexte& c) { ASSERT_EQ(c.s.sAIArt->DisposeArt(c.t.AHTexte), ai::kNoErr); }},
    {"HampesRenommees",
     [](Contexte& c) {
         ASSERT_EQ(c.s.sAIArt->SetArtName(c.t.AHGroupeTraits, "Groupe"), ai::kNoErr);
     }},
};

class LabelCasse : public BancModif, public ::testing::WithParamInterface<Casse> {};

TEST_P(LabelCasse, LeSurvolNeMontrePasLeCurseurDeModification) {
    Dessine({kA, kB}, kFin);
    const ai::ArtHandle groupe = c.t.AHGroupe;
    const ai::RealPoint sur = Entre(kA, kFin, 0.2f);
    ASSERT_EQ(SuiviCurseur(c, Message(sur, 0)), ai::kNoErr);
    ASSERT_TRUE(c.survol.SurModif);

    GetParam().casse(c);
    ASSERT_EQ(SuiviCurseur(c, Message(sur, 0)), ai::kNoErr);
    EXPECT_FALSE(c.survol.SurModif);
    EXPECT_NE(hote.toolkit().currentCursor().name(), "CurseurModifier");
    ASSERT_EQ(Appui(sur), ai::kNoErr);
    EXPECT_FALSE(c.g.ModifierTraces);
    EXPECT_NE(c.t.AHGroupe, groupe);
}

INSTANTIATE_TEST_SUITE_P(LabelCasse, LabelCasse, ::testing::ValuesIn(kCasses),
                         [](const auto& info) { return info.param.nom; });

} // namespace
