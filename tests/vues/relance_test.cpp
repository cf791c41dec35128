// The key-press nudge: the posted fn key is answered by exactly one
// cursor-tracking message to the current tool once the action that posted it
// has returned, so the tool redraws the label in progress with the new value.

#include "Source/SaisiePanneau.h"
#include "host/Messages.h"
#include "host/ToolSuite.h"
#include "tests/vues/vues_banc.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr const char* kOutilSonde = "Sonde de suivi";

// How the probe tool tells the test of each tracking message: a suite the
// test registers in the host.
struct SondeSuivi {
    static constexpr const char* kName = "Test Sonde Suivi";
    static constexpr ai::int32 kVersion = 1;
    std::function<void()> surSuivi;
};

bool Est(const char* a, const char* b) {
    return std::strcmp(a, b) == 0;
}

// A plug-in with one tool that wants the tracking messages.
ai::Err EntreeSonde(const char* caller, const char* selector, void* message) {
    auto* d = static_cast<ai::MessageData*>(message);
    const SondeSuivi* sonde = nullptr;
    if (ai::AcquireSuite(d->basic, &sonde) != ai::kNoErr)
        return ai::kNoErr;
    ai::Err e = ai::kNoErr;
    if (Est(caller, ai::kSPInterfaceCaller) && Est(selector, ai::kSPStartupSelector)) {
        const ai::ToolSuite* outils = nullptr;
        e = ai::AcquireSuite(d->basic, &outils);
        if (e == ai::kNoErr) {
            ai::ToolRecord r;
            r.title = kOutilSonde;
            r.options = ai::kToolWantsToTrackCursorOption;
            ai::ToolHandle outil = nullptr;
            e = outils->AddTool(d->self, kOutilSonde, r, &outil);
            ai::ReleaseSuite<ai::ToolSuite>(d->basic);
        }
    } else if (Est(caller, ai::kCallerAITool) && Est(selector, ai::kSelectorAITrackToolCursor)) {
        sonde->surSuivi();
    }
    ai::ReleaseSuite<SondeSuivi>(d->basic);
    return e;
}

// What the tool saw at each tracking message.
struct Suivi {
    double zoom;
    std::string texte;
    bool doitRedessiner;
};

class Relance : public BancVues {
protected:
    void SetUp() override {
        BancVues::SetUp();
        sonde_.surSuivi = [this] {
            suivis.push_back(
                {c.p.Zoom, Champ(&Controles::GzoneZoom).stringValue(), c.g.DoitRedessiner});
        };
        hote.host().registry().add(&sonde_);
        ASSERT_EQ(hote.host().addPlugin(EntreeSonde, "Sonde"), ai::kNoErr);
        ASSERT_EQ(hote.host().selectTool(kOutilSonde), ai::kNoErr);
        c.coque.OutilSelectionne = true;
    }
    // The probe hears its shutdown while the suite is still there.
    void TearDown() override { hote.host().shutdown(); }

    std::vector<Suivi> suivis;

private:
    SondeSuivi sonde_;
};

TEST_F(Relance, RepondueApresLAction) {
    SimuleAppuiToucheFn(c);
    EXPECT_TRUE(c.g.DoitRedessiner);
    EXPECT_TRUE(suivis.empty());
    EXPECT_EQ(Toolkit().pendingEvents(), 1);
    Toolkit().processEvents();
    EXPECT_EQ(suivis.size(), 1u);
}

TEST_F(Relance, UneFleche) {
    platform::Widget& zoom = Champ(&Controles::GzoneZoom);
    zoom.setStringValue("12%");
    ASSERT_TRUE(Toolkit().keyCommand(zoom, ui::TextCommand::MoveUp));
    ASSERT_EQ(suivis.size(), 1u);
    EXPECT_EQ(suivis[0].zoom, 15);
    EXPECT_EQ(suivis[0].texte, "15%");
    EXPECT_TRUE(suivis[0].doitRedessiner);
}

TEST_F(Relance, PasPourLIncrement) {
    platform::Widget& increment = Champ(&Controles::GzoneIncrement);
    increment.setStringValue("1");
    ASSERT_TRUE(Toolkit().keyCommand(increment, ui::TextCommand::MoveUp));
    EXPECT_EQ(increment.stringValue(), "2");
    EXPECT_TRUE(suivis.empty());
}

// The size view asks at the release, not at the press.
TEST_F(Relance, RelacheDeLaTaille) {
    platform::Widget& vue = Vue("BoutonFlechePointOvr");
    ASSERT_TRUE(Souris(vue, platform::MouseKind::Down, {15, 10}));
    EXPECT_TRUE(suivis.empty());
    ASSERT_TRUE(Souris(vue, platform::MouseKind::Up, {15, 10}));
    EXPECT_EQ(suivis.size(), 1u);
}

} // namespace
