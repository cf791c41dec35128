// A label's art in the document: its group, sub-groups, names and tags, the
// layer it goes on, and the refusal on a locked layer.

#include "Source/Chaines.h"
#include "Source/OvrettesGroupes.h"
#include "tests/plugin/gestes_banc.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Plays clicks and drags on a document, then compares the art tree with the handles that the tool
// leaves in c.t. Each test sets c.p before its first press, as the label is built from those
// settings. Clicks 0.3 s apart add leaders to one label, while a pause followed by a drag
// completes it, so that the next click begins another. Tests that follow an earlier label
// therefore save its handles first, because the new label replaces them in c.t.
class Groupes : public BancGestes {
protected:
    // The base set-up must run first, since it loads the settings changed here. With the separate
    // layer off, labels land on layer 0, where Labels() looks by default. With sounds off, the
    // journal holds only alerts.
    void SetUp() override {
        BancGestes::SetUp();
        c.p.CalqueSepareDefaut = false;
        c.p.SonDefaut = false;
    }

    // Indexes count from the front layer, so a layer inserted on top shifts the ones below it by
    // one.
    ai::LayerHandle Calque(std::size_t i) { return platform::toHandle(Doc().layerAt(i).id); }
    void Verrouille(std::size_t i) {
        ASSERT_EQ(c.s.sAILayer->SetLayerLocked(Calque(i), true), ai::kNoErr);
    }
    std::string Titre(std::size_t i) { return Doc().layerAt(i).title; }
    std::string Nom(platform::ArtId id) { return Doc().art(id).name; }
};

struct CasNom {
    ai::int32 numero;
    double radius;
    const char* nom;
};

class NomDeGroupe : public Groupes, public ::testing::WithParamInterface<CasNom> {};

TEST_P(NomDeGroupe, SelonLaFormeEtLeRayon) {
    c.p.NumeroOvr = GetParam().numero;
    c.p.Radius = GetParam().radius;
    Clic({100, 100});
    EXPECT_EQ(Art(c.t.AHGroupe).name, GetParam().nom);
}

// The sign of the radius changes the name for shape 1 alone: 0 is plain, 5 rounded, -2 inverted.
// Shape 0 with radius 5 and shape 3 with radius -1 keep their plain names.
INSTANTIATE_TEST_SUITE_P(Groupes, NomDeGroupe,
                         ::testing::Values(CasNom{0, 5, "Ovrette (sans)"},
                                           CasNom{1, 0, "Ovrette (rectangle)"},
                                           CasNom{1, 5, "Ovrette (rectangle arrondi)"},
                                           CasNom{1, -2, "Ovrette (rectangle arrondi inversé)"},
                                           CasNom{2, 0, "Ovrette (ellipse)"},
                                           CasNom{3, -1, "Ovrette (trapèze)"},
                                           CasNom{4, 0, "Ovrette (personnalisée)"}));

TEST_F(Groupes, UnLabelATroisHampes) {
    c.p.NumeroOvr = 1;
    c.p.FlechesPoints = true;
    c.p.NumeroFleche = 1;
    Clic({100, 100});
    Clic({120, 100});
    Clic({140, 100});

    EXPECT_THAT(Labels(), ElementsAre(platform::toArtId(c.t.AHGroupe)));
    const std::vector<platform::ArtId> parts = Enfants(c.t.AHGroupe);
    // A fatal check, because the lines below index the four parts. Their order is the stacking
    // order, front to back: text, frame, leaders, tips.
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[0], platform::toArtId(c.t.AHTexte));
    EXPECT_EQ(Doc().art(parts[0]).type, ai::ArtType::Text);
    EXPECT_EQ(parts[1], platform::toArtId(c.t.AHOvrette));
    EXPECT_EQ(Nom(parts[1]), "Ovrette");
    EXPECT_EQ(parts[2], platform::toArtId(c.t.AHGroupeTraits));
    EXPECT_EQ(Nom(parts[2]), "Hampes");
    EXPECT_EQ(parts[3], platform::toArtId(c.t.AHGroupePointes));
    EXPECT_EQ(Nom(parts[3]), "Pointes");

    // The last-clicked leader first.
    EXPECT_THAT(Enfants(c.t.AHGroupeTraits),
                ElementsAre(platform::toArtId(c.t.AHHampe[2]), platform::toArtId(c.t.AHHampe[1]),
                            platform::toArtId(c.t.AHHampe[0])));
    for (int i = 0; i < 3; ++i) {
        // The whole map is compared, so an additional tag fails as well as a missing one.
        EXPECT_EQ(Art(c.t.AHHampe[i]).tags, (std::map<std::string, std::string>{{"lab", "jj"}}));
        EXPECT_EQ(Art(c.t.AHBout[i]).tags, (std::map<std::string, std::string>{{"FlTri", "jj"}}));
    }
    EXPECT_THAT(Enfants(c.t.AHGroupePointes),
                ElementsAre(platform::toArtId(c.t.AHBout[2]), platform::toArtId(c.t.AHBout[1]),
                            platform::toArtId(c.t.AHBout[0])));
}

struct CasTag {
    bool fleches;
    ai::int32 numero;
    const char* tag; // null: none
};

// In arrow mode, numbers 0 and 3 share one tag and 1 and 2 another, while 7 gets none. In point
// mode, 0 and 3 give the same tag.
class TagDePointe : public Groupes, public ::testing::WithParamInterface<CasTag> {};

TEST_P(TagDePointe, SelonLeGenreDeBout) {
    c.p.FlechesPoints = GetParam().fleches;
    c.p.NumeroFleche = GetParam().numero;
    Clic({100, 100});
    std::map<std::string, std::string> attendu;
    // A null tag must not reach the map, whose std::string key cannot be built from it. The
    // expected map then stays empty, which requires an end with no tags at all.
    if (GetParam().tag)
        attendu[GetParam().tag] = "jj";
    EXPECT_EQ(Art(c.t.AHBout[0]).tags, attendu);
}

INSTANTIATE_TEST_SUITE_P(Groupes, TagDePointe,
                         ::testing::Values(CasTag{true, 0, "FlEl"}, CasTag{true, 1, "FlTri"},
                                           CasTag{true, 2, "FlTri"}, CasTag{true, 3, "FlEl"},
                                           CasTag{true, 7, nullptr}, CasTag{false, 0, "FlPo"},
                                           CasTag{false, 3, "FlPo"}));

TEST_F(Groupes, SansCadreLeLabelNeGardePasCeluiDuPrecedent) {
    c.p.NumeroOvr = 2;
    Clic({100, 100});
    Attend(0.2);
    ASSERT_EQ(Glisse({150, 150}), ai::kNoErr);
    // Kept because the next label resets c.t.AHOvrette. The handle then shows that the first
    // label's frame is still in the document, and was only dropped from the context.
    const ai::ArtHandle cadre = c.t.AHOvrette;
    ASSERT_TRUE(Existe(cadre));

    c.p.NumeroOvr = 0;
    Clic({300, 100});
    EXPECT_EQ(c.t.AHOvrette, nullptr);
    EXPECT_EQ(Enfants(c.t.AHGroupe).size(), 3u); // text, "Hampes", "Pointes"
    EXPECT_TRUE(Existe(cadre));
}

// The first label creates the titled layer at the front, which pushes "Calque 1" to index 1. The
// second finds that layer by its title, so the count stays at 2 and both labels are on layer 0.
TEST_F(Groupes, LeCalqueSepareEstCreeEnHautPuisRepris) {
    c.p.CalqueSepareDefaut = true;
    CopieChaine(c.p.NomDuCalqueDefaut, "Légendes");
    ASSERT_EQ(Doc().layerCount(), 1u);

    Clic({100, 100});
    Attend(0.2);
    ASSERT_EQ(Glisse({150, 150}), ai::kNoErr);
    ASSERT_EQ(Doc().layerCount(), 2u);
    EXPECT_EQ(Titre(0), "Légendes");
    EXPECT_EQ(Titre(1), "Calque 1");

    Clic({300, 100});
    EXPECT_EQ(Doc().layerCount(), 2u);
    EXPECT_EQ(Labels(0).size(), 2u);
    EXPECT_THAT(Labels(1), IsEmpty());
}

struct CasVerrou {
    const char* nom;
    bool separe;        // labels on their own layer
    bool calqueExiste;  // that layer is there already (under the current one)
    bool verrouSepare;  // and is locked
    bool verrouCourant; // the current layer is locked
};

// Either lock is enough for a refusal: a free label layer does not help when the current layer is
// locked, and a locked label layer refuses even when the current one is free.
class Verrou : public Groupes, public ::testing::WithParamInterface<CasVerrou> {};

TEST_P(Verrou, RefuseLeLabelSansRienCreer) {
    const CasVerrou& cas = GetParam();
    c.p.CalqueSepareDefaut = cas.separe;
    CopieChaine(c.p.NomDuCalqueDefaut, "Ovrettes");
    if (cas.calqueExiste) {
        // Inserted below, the label layer takes index 1 and the current layer keeps index 0, which
        // the two Verrouille calls rely on.
        ai::LayerHandle l = nullptr;
        ASSERT_EQ(c.s.sAILayer->InsertLayer(Calque(0), ai::LayerOrder::Below, &l), ai::kNoErr);
        ASSERT_EQ(c.s.sAILayer->SetLayerTitle(l, "Ovrettes"), ai::kNoErr);
        if (cas.verrouSepare)
            Verrouille(1);
    }
    if (cas.verrouCourant)
        Verrouille(0);
    // Taken after the layers are prepared, so that only changes made by the gesture itself can
    // alter the count or the revision.
    const std::size_t calques = Doc().layerCount();
    const auto revision = Doc().revision();

    // A refused press still returns kNoErr, and so do the drag and the release that follow. The
    // whole gesture must raise a single alert, not one per event, even with a two-second hold
    // before the release.
    EXPECT_EQ(Appui({100, 100}), ai::kNoErr);
    Attend(0.2);
    EXPECT_EQ(Glisse({150, 150}), ai::kNoErr);
    Attend(2);
    EXPECT_EQ(Relache({150, 150}), ai::kNoErr);

    EXPECT_THAT(Journal(), ElementsAre("alerte \"Tracé impossible, le calque est verrouillé.\""));
    EXPECT_EQ(Doc().layerCount(), calques);
    EXPECT_EQ(Doc().revision(), revision);
    EXPECT_EQ(c.g.NombrePointesMultiples, 0);
}

// The last case has no label layer yet: the refusal must come before it is created, or the layer
// count would change. The lambda turns nom into the test's name, so each one must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Groupes, Verrou,
    ::testing::Values(CasVerrou{"CourantVerrouille", false, false, false, true},
                      CasVerrou{"SepareVerrouilleCourantLibre", true, true, true, false},
                      CasVerrou{"SepareLibreCourantVerrouille", true, true, false, true},
                      CasVerrou{"SepareACreerCourantVerrouille", true, false, false, true}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(Groupes, LeGroupeVideDUnAppuiAbandonneEstRetire) {
    Clic({100, 100});
    Attend(0.2);
    ASSERT_EQ(Glisse({150, 150}), ai::kNoErr);
    // What a press stopped half-way leaves: the label group and nothing in it.
    for (platform::ArtId enfant : Enfants(c.t.AHGroupe))
        DetruitTrace(c, platform::toHandle(enfant));
    const ai::ArtHandle abandonne = c.t.AHGroupe;
    ASSERT_THAT(Enfants(abandonne), IsEmpty());

    Clic({300, 100});
    // The empty group is removed when the next label is made, which leaves the new group alone on
    // the layer.
    EXPECT_FALSE(Existe(abandonne));
    EXPECT_THAT(Labels(), ElementsAre(platform::toArtId(c.t.AHGroupe)));
}

// The counterpart of the previous test: the cleanup at the start of a label must spare a group
// that still has children.
TEST_F(Groupes, UnGroupeNonVideDuLabelPrecedentReste) {
    Clic({100, 100});
    Attend(0.2);
    ASSERT_EQ(Glisse({150, 150}), ai::kNoErr);
    const ai::ArtHandle premier = c.t.AHGroupe;
    Clic({300, 100});
    EXPECT_TRUE(Existe(premier));
    EXPECT_EQ(Labels().size(), 2u);
}

TEST_F(Groupes, DetruitTraceIgnoreUnArtDisparu) {
    Clic({100, 100});
    const ai::ArtHandle hampe = c.t.AHHampe[0];
    DetruitTrace(c, hampe);
    EXPECT_FALSE(Existe(hampe));
    // Read after the real deletion, so the stale handle and the null one must both leave the
    // revision untouched.
    const auto revision = Doc().revision();
    DetruitTrace(c, hampe);
    DetruitTrace(c, nullptr);
    EXPECT_EQ(Doc().revision(), revision);
}

} // namespace
