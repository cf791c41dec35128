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

// The veil and the hidden button in a panel view of the test's, published
// into the plug-in's context; the context's handle and the model's focus
// are given back when the test ends.
class Voile : public BancEntree {
protected:
    void SetUp() override {
        Demarre();
        bidon_.setHidden(true);
        bidon_.setAction("BidonActiveOutilOvrCBP:", &controleur);
        panneau_.addSubview(bidon_);
        panneau_.addSubview(voile);
        voile.setDrawnView(vue_.keep(CreeVue("BoutonReveilOvr", Ctx())));
        publie_ = Ctx().c.GbidonActiveOutilOvr;
        Ctx().c.GbidonActiveOutilOvr = &bidon_;
    }
    void TearDown() override {
        Ctx().c.GbidonActiveOutilOvr = publie_;
        hote.toolkit().clearFocusWithin(panneau_);
    }

    ControleurEssai controleur;

private:
    platform::Widget panneau_{hote.toolkit(), "", std::nullopt, ui::makeRect(0, 0, 480, 272)};
    platform::Widget bidon_{hote.toolkit(), "", ui::ControlKind::Button, {}};
    ui::Control* publie_ = nullptr;
    ui::CallbackObjects vue_;

protected:
    platform::Widget voile{hote.toolkit(), "", std::nullopt, kCadreReveil};
};

TEST_F(Voile, SelectionneLOutil) {
    Contexte& c = Ctx();
    controleur.surAction = [&] {
        ASSERT_EQ(c.s.sAITool->SetSelectedTool(c.coque.Outil), ai::kNoErr);
    };
    ASSERT_NE(hote.tools().current(), Outil());

    ASSERT_TRUE(hote.toolkit().mouse(voile, platform::MouseKind::Down, {240, 80}));
    EXPECT_EQ(voile.frame(), ui::makeRect(500, 97, 480, 175));
    EXPECT_THAT(controleur.actions, ElementsAre("BidonActiveOutilOvrCBP:"));
    EXPECT_EQ(hote.tools().current(), Outil());
    EXPECT_TRUE(c.coque.OutilSelectionne);
}

// Entering the veil shows the pointing hand, leaving it the arrow.
TEST_F(Voile, Curseurs) {
    ASSERT_TRUE(hote.toolkit().mouse(voile, platform::MouseKind::Entered, {10, 10}));
    EXPECT_EQ(hote.toolkit().currentCursor().name(), "main");
    ASSERT_TRUE(hote.toolkit().mouse(voile, platform::MouseKind::Exited, {-1, 10}));
    EXPECT_EQ(hote.toolkit().currentCursor().name(), "fleche");
}

} // namespace
