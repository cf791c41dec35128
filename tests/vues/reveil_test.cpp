// The wake-up veil over the passive panel: a press moves it out of sight and
// makes the label tool current through the hidden button's action.

#include "platform/shell/Tools.h"
#include "platform/toolkit/ToolkitModel.h"
#include "tests/plugin/entree_banc.h"
#include "views/BoutonReveilOvr.h"
#include "views/Vues.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;

// Stands for the dialog controller: hears the hidden button's action.
class ControleurEssai final : public ui::Controller {
public:
    virtual ~ControleurEssai() = default;
    void bindOutlet(const std::string&, const ui::Outlet&) override {}
    void action(const std::string& name, ui::Control&) override {
        actions.push_back(name);
        surAction();
    }
    std::vector<std::string> actions;
    std::function<void()> surAction;
};

using Voile = BancEntree;

TEST_F(Voile, SelectionneLOutil) {
    Demarre();
    Contexte& c = Ctx();
    ControleurEssai controleur;
    controleur.surAction = [&] {
        ASSERT_EQ(c.s.sAITool->SetSelectedTool(c.coque.Outil), ai::kNoErr);
    };
    platform::Widget bidon(hote.toolkit(), "BidonActiveOutilOvr", ui::ControlKind::Button, {});
    bidon.setHidden(true);
    bidon.setAction("BidonActiveOutilOvrCBP:", &controleur);
    platform::Widget voile(hote.toolkit(), "BoutonReveilOvrNSView", std::nullopt, kCadreReveil);
    voile.setDrawnView(CreeVue("BoutonReveilOvr", c));
    ui::Control* const publie = c.c.GbidonActiveOutilOvr;
    c.c.GbidonActiveOutilOvr = &bidon;
    ASSERT_NE(hote.tools().current(), Outil());

    ASSERT_TRUE(hote.toolkit().mouse(voile, platform::MouseKind::Down, {240, 80}));
    EXPECT_EQ(voile.frame(), ui::makeRect(500, 97, 480, 175));
    EXPECT_THAT(controleur.actions, ElementsAre("BidonActiveOutilOvrCBP:"));
    EXPECT_EQ(hote.tools().current(), Outil());
    EXPECT_TRUE(c.coque.OutilSelectionne);
    c.c.GbidonActiveOutilOvr = publie;
}

// Entering the veil shows the pointing hand, leaving it the arrow.
TEST_F(Voile, Curseurs) {
    Demarre();
    platform::Widget voile(hote.toolkit(), "", std::nullopt, kCadreReveil);
    voile.setDrawnView(CreeVue("BoutonReveilOvr", Ctx()));
    ASSERT_TRUE(hote.toolkit().mouse(voile, platform::MouseKind::Entered, {10, 10}));
    EXPECT_EQ(hote.toolkit().currentCursor().name(), "main");
    ASSERT_TRUE(hote.toolkit().mouse(voile, platform::MouseKind::Exited, {-1, 10}));
    EXPECT_EQ(hote.toolkit().currentCursor().name(), "fleche");
}

} // namespace
