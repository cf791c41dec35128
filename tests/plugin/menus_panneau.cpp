// The plug-in's menus: the panel's fly-out items, the host menu items, and
// the notifications that touch the panel.

#include "Source/OvrettesMenu.h"
#include "platform/document/Document.h"
#include "platform/shell/Annotators.h"
#include "platform/shell/Notifiers.h"
#include "platform/shell/Theme.h"
#include "platform/toolkit/ToolkitModel.h"
#include "tests/plugin/entree_banc.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives the running plug-in from the host's side, through fly-out items, host menu items and
// notifications, then reads the effects in the panel, its widgets and the settings. Menus starts
// the plug-in in its set-up, so its tests begin with the panel already open. Famille delays the
// start until another plug-in has filled the menus, because what it checks happens during loading.
class Menus : public BancEntree {
protected:
    void SetUp() override {
        Demarre();
        ASSERT_EQ(ai::AcquireSuite(&hote.registry(), &volets), ai::kNoErr);
    }
    // Pairs with the AcquireSuite of SetUp, so that the suite's use count returns to what it was.
    void TearDown() override { ai::ReleaseSuite<ai::PanelFlyoutMenuSuite>(&hote.registry()); }

    // Chooses a fly-out item as the user does, once it is enabled (as the
    // tool's selection and the panel's activation leave it).
    void Choisit(ai::int32 item) {
        ASSERT_EQ(volets->EnableItem(InfosPanneau().menu, item), ai::kNoErr);
        ASSERT_EQ(hote.panels().chooseFlyoutItem(Panneau(), item), ai::kNoErr);
    }
    std::string Texte(ai::int32 item) { return ItemVolet(item)->text; }
    platform::Widget& Vue(const std::string& outlet) { return hote.toolkit().view(outlet); }

    const ai::PanelFlyoutMenuSuite* volets = nullptr;
};

struct CasTaille {
    ai::int32 item;
    ai::PanelSize avant, apres;
    const char* texte;
};

class Taille : public Menus, public ::testing::WithParamInterface<CasTaille> {};

// Item 1 acts on the height and item 11 on the width, each leaving the other dimension alone. A
// height of 175 folds to 110, while 110 and the in-between 140 both open to 175. A width of 240
// grows to 480, while 480 and 300 both return to 240. The item's text then names what the next
// choice will do: at height 110 it reads "Afficher les options".
TEST_P(Taille, BasculeEtNommeLItem) {
    const CasTaille& cas = GetParam();
    ASSERT_EQ(hote.panels().setSize(Panneau(), cas.avant), ai::kNoErr);
    Choisit(cas.item);
    EXPECT_EQ(InfosPanneau().size, cas.apres);
    EXPECT_EQ(Texte(cas.item), cas.texte);
}

INSTANTIATE_TEST_SUITE_P(
    Menus, Taille,
    ::testing::Values(CasTaille{1, {240, 175}, {240, 110}, "Afficher les options"},
                      CasTaille{1, {240, 110}, {240, 175}, "Masquer les options"},
                      CasTaille{1, {480, 140}, {480, 175}, "Masquer les options"},
                      CasTaille{11, {240, 175}, {480, 175}, "Masquer l'aide"},
                      CasTaille{11, {480, 110}, {240, 110}, "Afficher l'aide"},
                      CasTaille{11, {300, 175}, {240, 175}, "Afficher l'aide"}));

// Starts from the size the panel has after startup, with no setSize: the height goes from 175 to
// 110 and back, and the width stays at 240.
TEST_F(Menus, OptionsDeuxFoisRevientA175) {
    Choisit(1);
    Choisit(1);
    EXPECT_EQ(InfosPanneau().size, (ai::PanelSize{240, 175}));
    EXPECT_EQ(Texte(1), "Masquer les options");
}

TEST_F(Menus, FlechesPointsChangeLaRangee) {
    Contexte& c = Ctx();
    c.p.FlechesPoints = true;
    // The same number serves both rows: 2 is the third button, PtTrait among the points and the
    // triangle among the arrows. The triangle has two buttons for that one place, and the flag set
    // below picks the hollow one.
    c.p.NumeroFleche = 2;
    c.p.FlagFlechePleinCreuxCreuse = true;

    Choisit(3);
    EXPECT_FALSE(c.p.FlechesPoints);
    for (const char* b : {"FlElegant", "FlVecteur", "FlPleine", "FlCreuse", "FlEditable"})
        EXPECT_TRUE(Vue(b).isHidden()) << b;
    for (const char* b : {"PtRondPlein", "PtRondVide", "PtTrait", "PtCroix"}) {
        EXPECT_FALSE(Vue(b).isHidden()) << b;
        // State 0 marks the button in use and 1 the others. The std::string makes the comparison
        // one of text, as two const char* would compare addresses.
        EXPECT_EQ(Vue(b).state(), std::string(b) == "PtTrait" ? 0 : 1) << b;
    }

    // Switching back must find the arrow choice again, which shows that the first switch kept both
    // the number and the hollow flag.
    Choisit(3);
    EXPECT_TRUE(c.p.FlechesPoints);
    EXPECT_TRUE(Vue("FlPleine").isHidden()); // the hollow triangle is the one in use
    for (const char* b : {"FlElegant", "FlVecteur", "FlCreuse", "FlEditable"}) {
        EXPECT_FALSE(Vue(b).isHidden()) << b;
        EXPECT_EQ(Vue(b).state(), std::string(b) == "FlCreuse" ? 0 : 1) << b;
    }
    EXPECT_TRUE(Vue("PtTrait").isHidden());
}

TEST_F(Menus, LItemFenetreMontreEtCacheLePanneau) {
    ASSERT_EQ(hote.chooseMenu("Masquer Brenx-Ovrettes"), ai::kNoErr);
    EXPECT_FALSE(InfosPanneau().shown);
    // The item's text is brought up to date by the menu update, so it comes before each reading of
    // the items. The next choice looks the item up by its new text.
    hote.menus().update();
    EXPECT_THAT(Items("Brenx-Outils"), ElementsAre("Afficher Brenx-Ovrettes"));
    ASSERT_EQ(hote.chooseMenu("Afficher Brenx-Ovrettes"), ai::kNoErr);
    EXPECT_TRUE(InfosPanneau().shown);
    hote.menus().update();
    EXPECT_THAT(Items("Brenx-Outils"), ElementsAre("Masquer Brenx-Ovrettes"));
}

TEST_F(Menus, LaCouleurPersonnaliseeNeChangeRien) {
    // A full copy, compared at the end with the live settings, so a change to any field that the
    // comparison covers is caught.
    const Parametres avant = Ctx().p;
    const auto revision = hote.document().revision();
    const platform::Panel panneau = InfosPanneau();
    // Startup may already have invalidated some areas; clearing them leaves only what the
    // notification causes.
    hote.annotators().clearInvalidations();

    hote.notifiers().notify(ai::kAIArtCustomColorChangedNotifier);

    EXPECT_TRUE(Ctx().p == avant);
    EXPECT_EQ(hote.document().revision(), revision);
    EXPECT_EQ(InfosPanneau().size, panneau.size);
    EXPECT_EQ(InfosPanneau().shown, panneau.shown);
    EXPECT_THAT(hote.annotators().invalidations(), IsEmpty());
    EXPECT_THAT(hote.journal().lines(), IsEmpty());
}

// Turns the host's colour into the toolkit's type, so that the two can be compared with ==.
ui::Color Ui(const ai::ThemeColor& t) {
    return {t.red, t.green, t.blue, t.alpha};
}

struct CasTheme {
    bool sombre, automatique;
    bool plusClair, plusSombre; // shown
};

// The plus sign has a light and a dark version. With FlagAuto on, the theme decides which one
// shows; with it off, both stay hidden whatever the theme.
class Luminosite : public Menus, public ::testing::WithParamInterface<CasTheme> {
protected:
    // Asks the host for the colour of the current theme, so it must be called after setDarkTheme.
    // The check is an EXPECT because the fatal form cannot be used in a function that returns a
    // value.
    ui::Color Theme(ai::int32 sorte) {
        ai::ThemeColor t;
        EXPECT_EQ(hote.theme().color(ai::kThemePanel, sorte, &t), ai::kNoErr);
        return Ui(t);
    }
};

TEST_P(Luminosite, LesChampsPrennentLesCouleursDuTheme) {
    const CasTheme& cas = GetParam();
    // Set before the theme changes, since handling them is what shows or hides the plus signs.
    Ctx().p.FlagAuto = cas.automatique;
    hote.setDarkTheme(!cas.sombre); // a change each way, so both reach the fields
    hote.setDarkTheme(cas.sombre);

    EXPECT_EQ(Ctx().theme.InterfaceSombre, cas.sombre);
    const CouleursTheme& t = Ctx().theme;
    EXPECT_EQ((ui::Color{t.RougeTheme, t.VertTheme, t.BleuTheme, t.AlphaTheme}),
              Theme(ai::kThemeBackground));
    // The page number takes the theme's plain text colour, unlike the fields below, which use the
    // pair of colours for editable text.
    EXPECT_EQ(Vue("PANnumeroPage").textColor(), Theme(ai::kThemeText));
    for (const char* champ :
         {"PANzoneZoom", "PANzoneEpaisseur", "PANzoneTexteLibre", "PANzoneCorps",
          "PANzoneDecalageX", "PANzoneDecalageY", "PANzoneLongueurHampe", "PANzoneMargeHoriz",
          "PANzoneMargeVerti", "PANzoneAngleHampe", "PANzoneTexteAuto", "PANzoneAttache"}) {
        EXPECT_EQ(Vue(champ).backgroundColor(), Theme(ai::kThemeEditBackground)) << champ;
        EXPECT_EQ(Vue(champ).textColor(), Theme(ai::kThemeEditText)) << champ;
    }
    EXPECT_EQ(!Vue("PANsignePlus").isHidden(), cas.plusClair);
    EXPECT_EQ(!Vue("PANsignePlusSombre").isHidden(), cas.plusSombre);
}

INSTANTIATE_TEST_SUITE_P(Menus, Luminosite,
                         ::testing::Values(CasTheme{true, true, false, true},
                                           CasTheme{false, true, true, false},
                                           CasTheme{true, false, false, false},
                                           CasTheme{false, false, false, false}));

// A sibling plug-in of the family that started first has made both groups.
class Famille : public BancEntree {
protected:
    // The plug-in under test is not started here: the groups have to exist before it loads.
    void SetUp() override {
        const ai::MenuSuite* menus = nullptr;
        ASSERT_EQ(ai::AcquireSuite(&hote.registry(), &menus), ai::kNoErr);
        const ai::PluginRef soeur = hote.plugins().add({"Soeur", "", "", 0});
        for (auto [parent, nom] : {std::pair{ai::kAboutMenuGroup, kGroupeAPropos},
                                   std::pair{ai::kToolPalettesMenuGroup, kGroupeOutils}}) {
            ai::MenuGroup hoteGroupe = nullptr, groupe = nullptr;
            ai::MenuItemHandle item = nullptr, sien = nullptr;
            ASSERT_EQ(menus->GetMenuGroupByName(parent, &hoteGroupe), ai::kNoErr);
            // Each group takes three steps in this order: an item in the host's group, a submenu
            // hung on that item, then the other plug-in's own item inside it. Item and submenu
            // share one name, and it is by that name that a later plug-in can find the group.
            ASSERT_EQ(menus->AddMenuItem(soeur, nom, hoteGroupe, nom, 0, &item), ai::kNoErr);
            ASSERT_EQ(menus->AddMenuGroupAsSubMenu(nom, 0, item, &groupe), ai::kNoErr);
            ASSERT_EQ(menus->AddMenuItem(soeur, "Soeur", groupe, "Brenx-Soeur", 0, &sien),
                      ai::kNoErr);
        }
        ai::ReleaseSuite<ai::MenuSuite>(&hote.registry());
    }
};

// One entry under each host group shows that the existing submenus were reused and not added
// twice. The new items come after "Brenx-Soeur", in the order in which the plug-ins added them.
TEST_F(Famille, LesGroupesDUneSoeurSontRepris) {
    ASSERT_EQ(Charge(), ai::kNoErr);
    EXPECT_THAT(Items("About"), ElementsAre("À propos des Brenx-Outils…"));
    EXPECT_THAT(Items("À propos des Brenx-Outils…"), ElementsAre("Brenx-Soeur", "Brenx-Ovrettes…"));
    EXPECT_THAT(Items("Tool Palettes"), ElementsAre("Brenx-Outils"));
    EXPECT_THAT(Items("Brenx-Outils"), ElementsAre("Brenx-Soeur", "Masquer Brenx-Ovrettes"));
}

} // namespace
