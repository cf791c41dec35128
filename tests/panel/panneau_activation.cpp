// The panel's two states, following the tool: passive until the label tool
// is selected, active while it is, passive again when another tool is; the
// panel's size kept as the fly-out items say; the frame-kind buttons; the
// tool's place in the palette; the dialogs' first positions.

#include "Source/EcritLitPrefs.h"
#include "Source/OvrettesSelection.h"
#include "platform/prefs/PreferenceStore.h"
#include "tests/panel/panneau_banc.h"

#include <gmock/gmock.h>

namespace {

using ::testing::HasSubstr;

// The controls the panel's state enables and disables.
const char* const kCommandes[] = {
    "PANbrenxBT",           "PANurlBT",          "PANzoneZoom",         "PANzoneEpaisseur",
    "PANzoneAttache",       "PANzoneAngleHampe", "FlElegant",           "PtCroix",
    "PANOvrSans",           "PANOvrTrapeze",     "PANHampesVerticales", "PANzoneCorps",
    "PANlistePolices",      "PANzoneDecalageX",  "PANzoneDecalageY",    "PANstepperPlusZoom",
    "PANstepperMoinsZoom",  "PANlisteTypeTexte", "PANzoneTexteAvant",   "PANzoneTexteAuto",
    "PANzoneTexteApres",    "PANzoneIncrement",  "PANzoneMargeHoriz",   "PANzoneMargeVerti",
    "PANzoneLongueurHampe",
};

// Fixture for tests that change the host's tool and then compare the whole panel with one expected
// state. BancPanneau has already started the plug-in, and Selectionne() without an argument picks
// the label tool.
class Activation : public BancPanneau {
protected:
    // Holds only for oblique leaders and automatic text. kCommandes contains the angle and
    // attachment fields, which straight leaders keep disabled in the active panel too, so a test
    // that clicks PANHampesVerticales has to check its fields one by one.
    void AttendEtat(bool actif) {
        for (const char* outlet : kCommandes)
            EXPECT_EQ(Vue(outlet).isEnabled(), actif) << outlet;
        // The veil is moved aside, not hidden: at x = 0 its 480 points cover the panel, at x = 500
        // it starts beyond the right edge.
        EXPECT_EQ(Vue("BoutonReveilOvrNSView").frame().origin.x, actif ? 500 : 0);
        // Items 1, 3 and 11 switch the options, points instead of arrowheads, and the help; they
        // follow the tool as the controls do.
        EXPECT_EQ(ItemVolet(1)->enabled, actif);
        EXPECT_EQ(ItemVolet(3)->enabled, actif);
        EXPECT_EQ(ItemVolet(11)->enabled, actif);
        EXPECT_EQ(Ctx().coque.OutilSelectionne, actif);
    }
};

TEST_F(Activation, PassifAuDemarrageActifAvecLOutilPassifSansLui) {
    EXPECT_EQ(hote.tools().current(), hote.tools().findByTitle("Adobe Select Tool"));
    AttendEtat(false);
    EXPECT_EQ(Vue("BoutonReveilOvrNSView").frame(), ui::makeRect(0, 97, 480, 175));
    EXPECT_THAT(Decrit("PANzoneEpaisseur"), HasSubstr("actif=0"));

    Selectionne();
    AttendEtat(true);
    EXPECT_THAT(Decrit("PANzoneEpaisseur"), HasSubstr("actif=1"));
    // With automatic text the free-text field stays hidden and disabled even while the tool is
    // active, which is why kCommandes leaves it out.
    EXPECT_TRUE(Vue("PANzoneTexteLibre").isHidden());
    EXPECT_FALSE(Vue("PANzoneTexteLibre").isEnabled());

    Selectionne("Adobe Eyedropper Tool");
    AttendEtat(false);
    // The full frame is compared again, since AttendEtat looks at x alone and would miss a veil
    // that came back with another height or size.
    EXPECT_EQ(Vue("BoutonReveilOvrNSView").frame(), ui::makeRect(0, 97, 480, 175));
}

// A press on the veil over the passive panel selects the tool.
TEST_F(Activation, LeVoileReveilleLOutil) {
    // The press goes straight to the veil, with no call to Selectionne(), so the tool can only
    // have changed through the veil's own handling.
    ASSERT_TRUE(Tk().mouse(Vue("BoutonReveilOvrNSView"), platform::MouseKind::Down, {240, 80}));
    EXPECT_EQ(hote.tools().current(), Outil());
    AttendEtat(true);
}

TEST_F(Activation, LesHampesDroitesLaissentLAngleEtLAttacheInactifs) {
    Selectionne();
    Clique("PANHampesVerticales");
    // Leaving and returning runs the activation again. An activation that enabled every control
    // without looking at the leader type would wrongly revive the angle and attachment fields
    // here.
    Selectionne("Adobe Select Tool");
    Selectionne();
    EXPECT_FALSE(Vue("PANzoneAngleHampe").isEnabled());
    EXPECT_FALSE(Vue("PANzoneAttache").isEnabled());
    EXPECT_TRUE(Vue("PANzoneLongueurHampe").isEnabled());
    EXPECT_EQ(Vue("PANzoneAttache").toolTip(),
              "Longueur de la ligne d'attache horizontale (toujours positive).");
}

TEST_F(Activation, LeTexteLibreGardeSonChamp) {
    Selectionne();
    Choisit("PANlisteTypeTexte", 1);
    // The passive state takes away only the enabling: the free-text field stays visible and the
    // automatic one hidden, so the chosen text kind survives the change of tool.
    Selectionne("Adobe Select Tool");
    EXPECT_FALSE(Vue("PANzoneTexteLibre").isHidden());
    EXPECT_FALSE(Vue("PANzoneTexteLibre").isEnabled());
    EXPECT_TRUE(Vue("PANzoneTexteAuto").isHidden());
    Selectionne();
    EXPECT_TRUE(Vue("PANzoneTexteLibre").isEnabled());
    EXPECT_TRUE(Vue("PANsignePlus").isHidden());
}

TEST_F(Activation, UnAutreOutilTermineLOvretteEnCours) {
    Selectionne();
    // A press and release at the same point, without a drag, leaves the label open for further
    // tips; the assertion on PointesMultiplesTerminees makes sure of that before the tool changes.
    ASSERT_EQ(hote.toolEvent(ai::kSelectorAIToolMouseDown, {100, 100}, 0), ai::kNoErr);
    ASSERT_EQ(hote.toolEvent(ai::kSelectorAIToolMouseUp, {100, 100}, 0), ai::kNoErr);
    ASSERT_FALSE(Ctx().g.PointesMultiplesTerminees); // collecting tips
    Selectionne("Adobe Select Tool");
    Selectionne();
    EXPECT_TRUE(Ctx().g.PointesMultiplesTerminees);
    EXPECT_FALSE(Ctx().g.CalculerFuturTexte);
}

TEST_F(Activation, LaTailleDuPanneauSuitLeMenu) {
    Selectionne();
    ASSERT_EQ(hote.panels().chooseFlyoutItem(Panneau(), 11), ai::kNoErr); // the help shown
    EXPECT_EQ(InfosPanneau().size, (ai::PanelSize{480, 175}));
    // 300 by 140 matches neither expected size, so the 480 by 175 read afterwards must have been
    // set by the change of tool. The size is spoiled again before the return, to test both
    // directions.
    ASSERT_EQ(hote.panels().setSize(Panneau(), {300, 140}), ai::kNoErr);
    Selectionne("Adobe Select Tool");
    EXPECT_EQ(InfosPanneau().size, (ai::PanelSize{480, 175}));
    ASSERT_EQ(hote.panels().setSize(Panneau(), {300, 140}), ai::kNoErr);
    Selectionne();
    EXPECT_EQ(InfosPanneau().size, (ai::PanelSize{480, 175}));

    ASSERT_EQ(hote.panels().chooseFlyoutItem(Panneau(), 1), ai::kNoErr);  // the options hidden
    // Item 11 is a toggle: its first choice showed the help, this second one hides it. With
    // options and help both hidden, the expected size falls to 240 by 110.
    ASSERT_EQ(hote.panels().chooseFlyoutItem(Panneau(), 11), ai::kNoErr); // the help hidden
    ASSERT_EQ(hote.panels().setSize(Panneau(), {300, 140}), ai::kNoErr);
    Selectionne("Adobe Select Tool");
    EXPECT_EQ(InfosPanneau().size, (ai::PanelSize{240, 110}));
}

struct CasCadre {
    ai::int32 numero;
    double radius;
    const char* choisi;
};

// The radius picks the selected button only for frame 1. For the others it still decides which
// rectangle button is on view: {2, 5} selects PANOvrCercle while PANOvrRectPlus is shown
// unselected.
const CasCadre kCadres[] = {
    {1, -1, "PANOvrRectMoins"}, {1, 0, "PANOvrRect"},   {1, 5, "PANOvrRectPlus"},
    {0, -1, "PANOvrSans"},      {2, 5, "PANOvrCercle"}, {3, 5, "PANOvrTrapeze"},
    {4, 0, "PANOvrEditable"},
};

const char* const kBoutonsCadres[] = {
    "PANOvrSans",   "PANOvrRect",     "PANOvrRectPlus", "PANOvrRectMoins",
    "PANOvrCercle", "PANOvrTriangle", "PANOvrTrapeze",  "PANOvrEditable",
};

TEST_F(BancPanneau, LesBoutonsDeCadreMontrentLeCadreCourant) {
    for (const CasCadre& cas : kCadres) {
        SCOPED_TRACE(cas.choisi);
        Ctx().p.NumeroOvr = cas.numero;
        Ctx().p.Radius = cas.radius;
        // The parameters are written directly, without a click, so the buttons have to be
        // refreshed by hand before they are read.
        ActivationBoutonsOvrettes(Ctx());
        // State 0 marks the selected button and 1 the others, the reverse of the usual convention.
        for (const char* bouton : kBoutonsCadres)
            EXPECT_EQ(Vue(bouton).state(), std::string(bouton) == cas.choisi ? 0 : 1) << bouton;
        const char* rectangle = cas.radius > 0   ? "PANOvrRectPlus"
                                : cas.radius < 0 ? "PANOvrRectMoins"
                                                 : "PANOvrRect";
        // The three rectangle buttons take turns: exactly one is shown, according to the sign of
        // the radius.
        for (const char* bouton : {"PANOvrRect", "PANOvrRectPlus", "PANOvrRectMoins"})
            EXPECT_EQ(Vue(bouton).isHidden(), std::string(bouton) != rectangle) << bouton;
        EXPECT_TRUE(Vue("PANOvrTriangle").isHidden());
        EXPECT_FALSE(Vue("PANOvrTrapeze").isHidden());
    }
}

TEST_F(BancPanneau, LesDialoguesOntLeurPlaceParDefaut) {
    const PositionsDialogues& p = Ctx().positions;
    // Centred on x = 720: 720 - 393 / 2 = 523.5. The height follows two thirds of what is left:
    // (878 - 354) * 2 / 3 = 349.33.
    EXPECT_DOUBLE_EQ(p.PositionDialoguePrefs.origin.x, 523.5);
    EXPECT_NEAR(p.PositionDialoguePrefs.origin.y, 349.3333333, 1e-6);
    EXPECT_EQ(p.PositionDialoguePrefs.size, (ui::Size{393, 354}));
    EXPECT_DOUBLE_EQ(p.PositionDialogueMod.origin.x, 720 - 259);
    EXPECT_NEAR(p.PositionDialogueCouleurs.origin.y, 2 * 878 / 3.0 - 167.3333333, 1e-6); // RGB
    EXPECT_EQ(p.PositionDialogueFor.size, (ui::Size{510, 667}));
    EXPECT_FALSE(p.OkMovePrefs);
}

// The tool's place in the host's palette: a host without sibling tools, or
// with some, and the eyedropper's group when the settings ask for it.
class Palette : public BancEntree {
protected:
    // A tool of another plug-in, registered before the label tool.
    ai::int32 OutilFrere(const char* titre) {
        const ai::ToolSuite* outils = nullptr;
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function
        // returning void.
        EXPECT_EQ(ai::AcquireSuite(&hote.registry(), &outils), ai::kNoErr);
        ai::ToolRecord r;
        r.title = titre;
        ai::ToolHandle h = nullptr;
        const ai::PluginRef autre = hote.plugins().add({"Frere", "", OVRETTES_RESOURCES, 0});
        EXPECT_EQ(outils->AddTool(autre, titre, r, &h), ai::kNoErr);
        ai::ReleaseSuite<ai::ToolSuite>(&hote.registry());
        return hote.tools().tool(h)->group;
    }
    const platform::Tool& Ovrettes() { return *hote.tools().tool(Outil()); }
};

TEST_F(Palette, SansFrereLOutilEstSeul) {
    // Unlike BancPanneau, this fixture does not start the plug-in in SetUp, so each test can first
    // install siblings or write preferences.
    Demarre();
    EXPECT_EQ(Ovrettes().group, Ovrettes().number);
    EXPECT_EQ(Ovrettes().record.icon, 16051);
    EXPECT_EQ(Ovrettes().record.secondIcon, 16052);
    EXPECT_EQ(Ovrettes().record.tooltip, "Outil Ovrettes 6.3");
    EXPECT_EQ(Ovrettes().infoVars, (std::vector<ai::int32>{15, 16, 23}));
}

TEST_F(Palette, RejointLeGroupeDuPremierFrereInstalle) {
    const ai::int32 sixieme = OutilFrere(kOutilsFreres[5]);
    Demarre();
    EXPECT_EQ(Ovrettes().group, sixieme);
    // Only the group is shared with a sibling; the toolset remains the tool's own number.
    EXPECT_EQ(Ovrettes().toolset, Ovrettes().number);
}

TEST_F(Palette, LePremierFrereDeLaListeLEmporte) {
    // Registered first but later in kOutilsFreres than entry 1, so the test tells list order from
    // installation order.
    OutilFrere(kOutilsFreres[4]);
    const ai::int32 deuxieme = OutilFrere(kOutilsFreres[1]);
    Demarre();
    EXPECT_EQ(Ovrettes().group, deuxieme);
}

TEST_F(Palette, AvecLaPipetteQuandLesReglagesLeDemandent) {
    const ai::PreferenceSuite& prefs = *hote.preferences().suite();
    ASSERT_EQ(prefs.PutBooleanPreference(kPrefixePrefs, "PanneauVisible", true), ai::kNoErr);
    ASSERT_EQ(prefs.PutBooleanPreference(kPrefixePrefs, "OutilsGroupe", true), ai::kNoErr);
    // The first sibling in the list is present too, so the eyedropper is chosen over a candidate
    // that would otherwise win.
    OutilFrere(kOutilsFreres[0]);
    Demarre();
    const platform::Tool& pipette = *hote.tools().tool(hote.tools().findByTitle(kOutilPipette));
    EXPECT_EQ(Ovrettes().group, pipette.group);
    // Here the toolset is shared as well, which is not so with a sibling.
    EXPECT_EQ(Ovrettes().toolset, pipette.toolset);
}

} // namespace
