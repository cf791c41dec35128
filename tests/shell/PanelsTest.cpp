/*
 * Tests panels and their fly-out menus through the two suites a plug-in uses, and compares the
 * outcome with the panel service's own records. A menu is built first and handed to a panel at
 * creation; choosing one of its items is then simulated on the service, which calls the procedure
 * set on the menu. Panel visibility can change from either side, and both sides read the same
 * state. Refused calls are expected to leave the earlier state as it was.
 */
#include "ShellFakes.h"

#include "platform/shell/Panels.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using platform::PanelService;

namespace {

// The fly-out callback has no context argument (the plug-in reaches its own
// state), so the test points it at the recorder of the running test.
struct FlyoutRecorder {
    // The latest recorder built receives the calls, and its destructor clears the pointer. Keep
    // one alive at a time and for as long as a choice can reach proc, which dereferences current
    // without a check.
    FlyoutRecorder() { current = this; }
    ~FlyoutRecorder() { current = nullptr; }
    static void proc(ai::PanelRef panel, ai::int32 id) { current->calls.emplace_back(panel, id); }
    static inline FlyoutRecorder* current = nullptr;
    std::vector<std::pair<ai::PanelRef, ai::int32>> calls;
};

class PanelsTest : public ::testing::Test {
protected:
    PanelsTest() {
        // One registration provides both suites acquired below.
        panels.registerInto(registry);
        panel = acquire<ai::PanelSuite>(registry);
        flyout = acquire<ai::PanelFlyoutMenuSuite>(registry);
    }

    // Title, size and owner are fixed, so tests that use this helper differ only in id and menu.
    // The address of userData is what GetUserData must return later.
    ai::PanelRef create(const char* id, ai::FlyoutMenuRef menu = nullptr) {
        ai::PanelRef p = nullptr;
        EXPECT_EQ(panel->Create(fakePlugin(1), id, "Ovrettes 6.3", {240, 175}, menu, &userData, &p),
                  ai::kNoErr);
        return p;
    }

    // Items 1 to 4 of the plug-in's menu: text, separator, text, separator.
    ai::FlyoutMenuRef makeMenu() {
        // The caller picks the ids, and separators take one as well, so ids and positions differ
        // by one: id 3 is items[2].
        ai::FlyoutMenuRef menu = nullptr;
        EXPECT_EQ(flyout->Create(&menu), ai::kNoErr);
        EXPECT_EQ(flyout->AppendItem(menu, 1, "Masquer les options"), ai::kNoErr);
        EXPECT_EQ(flyout->AppendSeparator(menu, 2), ai::kNoErr);
        EXPECT_EQ(flyout->AppendItem(menu, 3, "Flèches/Points"), ai::kNoErr);
        EXPECT_EQ(flyout->AppendSeparator(menu, 4), ai::kNoErr);
        return menu;
    }

    PanelService panels;
    platform::SuiteRegistry registry;
    const ai::PanelSuite* panel = nullptr;
    const ai::PanelFlyoutMenuSuite* flyout = nullptr;
    int userData = 0;
};

TEST_F(PanelsTest, ANewPanelIsHiddenAndKeepsWhatItWasGiven) {
    ai::FlyoutMenuRef menu = makeMenu();
    ai::PanelRef p = create("PanneauOvrettes", menu);
    // Starts as true so that false can only come from the call.
    bool shown = true;
    ai::PanelSize size;
    void* data = nullptr;
    ai::FlyoutMenuRef got = nullptr;
    EXPECT_EQ(panel->IsShown(p, &shown), ai::kNoErr);
    EXPECT_FALSE(shown);
    EXPECT_EQ(panel->GetSize(p, &size), ai::kNoErr);
    EXPECT_EQ(size, (ai::PanelSize{240, 175}));
    EXPECT_EQ(panel->GetUserData(p, &data), ai::kNoErr);
    EXPECT_EQ(data, &userData);
    EXPECT_EQ(panel->GetFlyoutMenu(p, &got), ai::kNoErr);
    EXPECT_EQ(got, menu);
    EXPECT_EQ(panels.find("PanneauOvrettes"), p);
    EXPECT_EQ(panels.panel(p)->title, "Ovrettes 6.3");
}

TEST_F(PanelsTest, CreationRefusesWhatItCannotKeep) {
    // Occupies the id, which makes the first creation below a duplicate.
    create("PanneauOvrettes");
    ai::PanelRef p = reinterpret_cast<ai::PanelRef>(1);
    auto bogusMenu = reinterpret_cast<ai::FlyoutMenuRef>(0x55);
    EXPECT_EQ(panel->Create(fakePlugin(1), "PanneauOvrettes", "", {1, 1}, nullptr, nullptr, &p),
              ai::kBadParameterErr);
    EXPECT_EQ(panel->Create(fakePlugin(1), "", "", {1, 1}, nullptr, nullptr, &p),
              ai::kBadParameterErr);
    // The id is unused from here on, so the negative width, and then the unknown menu, are the
    // only grounds for refusal.
    EXPECT_EQ(panel->Create(fakePlugin(1), "Autre", "", {-1, 1}, nullptr, nullptr, &p),
              ai::kBadParameterErr);
    EXPECT_EQ(panel->Create(fakePlugin(1), "Autre", "", {1, 1}, bogusMenu, nullptr, &p),
              ai::kNoSuchObjectErr);
    EXPECT_EQ(p, nullptr);
    // Only the panel made at the start exists; no refused creation left a record behind.
    EXPECT_EQ(panels.panels().size(), 1u);
}

TEST_F(PanelsTest, ShownAndSizeToggleBothWays) {
    ai::PanelRef p = create("PanneauOvrettes");
    bool shown = false;
    // The third step shows the panel again after it was hidden, which a one-way flag would fail.
    for (bool want : {true, false, true}) {
        ASSERT_EQ(panel->Show(p, want), ai::kNoErr);
        ASSERT_EQ(panel->IsShown(p, &shown), ai::kNoErr);
        EXPECT_EQ(shown, want);
    }
    ai::PanelSize size;
    // Starting from 240 by 175, each step changes one dimension, so a mix-up of width and height
    // would show.
    for (ai::PanelSize want :
         {ai::PanelSize{240, 110}, ai::PanelSize{480, 110}, ai::PanelSize{480, 175}}) {
        ASSERT_EQ(panel->SetSize(p, want), ai::kNoErr);
        ASSERT_EQ(panel->GetSize(p, &size), ai::kNoErr);
        EXPECT_EQ(size, want);
    }
    // The width of 300 is valid by itself, yet the whole size is refused: the panel stays at 480
    // by 175.
    EXPECT_EQ(panel->SetSize(p, {300, -1}), ai::kBadParameterErr);
    ASSERT_EQ(panel->GetSize(p, &size), ai::kNoErr);
    EXPECT_EQ(size, (ai::PanelSize{480, 175}));
    // The user closing the panel is seen by the plug-in.
    ASSERT_EQ(panels.setShown(p, false), ai::kNoErr);
    ASSERT_EQ(panel->IsShown(p, &shown), ai::kNoErr);
    EXPECT_FALSE(shown);
}

TEST_F(PanelsTest, PositionIconAndViewAreKept) {
    int toolkitView = 0;
    // Gives a view to one id only. For the other panel the null result must surface as
    // kNotFoundErr.
    panels.setViewMaker([&](ai::PanelRef, const platform::Panel& made) -> ai::PanelPlatformView {
        return made.id == "PanneauOvrettes" ? &toolkitView : nullptr;
    });
    ai::PanelRef p = create("PanneauOvrettes");
    ai::PanelRef bare = create("SansVue");
    ai::PanelPlatformView view = nullptr;
    EXPECT_EQ(panel->GetPlatformView(p, &view), ai::kNoErr);
    EXPECT_EQ(view, &toolkitView);
    // view still held the first panel's view, so the null check shows that a failed call clears
    // it.
    EXPECT_EQ(panel->GetPlatformView(bare, &view), ai::kNotFoundErr);
    EXPECT_EQ(view, nullptr);

    EXPECT_EQ(panel->SetFloatingPosition(p, {300, 300}), ai::kNoErr);
    EXPECT_EQ(panels.panel(p)->position, (ai::Point{300, 300}));

    std::vector<ai::uint8> png = {0x89, 'P', 'N', 'G', 1, 2, 3};
    ASSERT_EQ(panel->SetIcon(p, png.data(), static_cast<ai::int32>(png.size())), ai::kNoErr);
    // The caller's buffer is changed after the call. The stored icon must keep its 'N'-preceding
    // 'P', which proves that the bytes were copied.
    png[1] = 'X';
    EXPECT_EQ(panels.panel(p)->icon, (std::vector<ai::uint8>{0x89, 'P', 'N', 'G', 1, 2, 3}));
    // A null pointer with length 0 is a valid request and removes the icon.
    ASSERT_EQ(panel->SetIcon(p, nullptr, 0), ai::kNoErr);
    EXPECT_TRUE(panels.panel(p)->icon.empty());
}

TEST_F(PanelsTest, FlyoutItemsKeepTextAndEnabledFlag) {
    ai::FlyoutMenuRef menu = makeMenu();
    std::string text;
    EXPECT_EQ(flyout->SetItemText(menu, 1, "Afficher les options"), ai::kNoErr);
    EXPECT_EQ(flyout->GetItemText(menu, 1, &text), ai::kNoErr);
    EXPECT_EQ(text, "Afficher les options");
    // Reading a separator's text succeeds and gives an empty string, while writing to it is
    // refused with kWrongTypeErr.
    EXPECT_EQ(flyout->GetItemText(menu, 2, &text), ai::kNoErr);
    EXPECT_EQ(text, "");
    EXPECT_EQ(flyout->SetItemText(menu, 2, "x"), ai::kWrongTypeErr);
    EXPECT_EQ(flyout->GetItemText(menu, 9, &text), ai::kNotFoundErr);
    // Id 3 is already in use, and ids are unique within a menu; the count of 4 further down
    // confirms that nothing was appended.
    EXPECT_EQ(flyout->AppendItem(menu, 3, "Doublon"), ai::kBadParameterErr);

    // Separators accept the enabled flag too, although they can never be chosen.
    for (ai::int32 id : {1, 2, 3, 4})
        ASSERT_EQ(flyout->DisableItem(menu, id), ai::kNoErr);
    ASSERT_EQ(flyout->EnableItem(menu, 3), ai::kNoErr);
    const platform::FlyoutMenu* m = panels.flyout(menu);
    ASSERT_EQ(m->items.size(), 4u);
    EXPECT_FALSE(m->items[0].enabled);
    EXPECT_TRUE(m->items[2].enabled);
    EXPECT_TRUE(m->items[3].separator);
    EXPECT_EQ(flyout->EnableItem(menu, 5), ai::kNotFoundErr);
    EXPECT_EQ(flyout->EnableItem(reinterpret_cast<ai::FlyoutMenuRef>(0x99), 1),
              ai::kNoSuchObjectErr);
}

// Unavailable items are told apart by code: a disabled item and a separator give kBadParameterErr,
// an id not in the menu gives kNotFoundErr.
TEST_F(PanelsTest, ChoosingAnItemCallsTheCallbackOnlyForEnabledItems) {
    FlyoutRecorder recorder;
    ai::FlyoutMenuRef menu = makeMenu();
    ai::PanelRef p = create("PanneauOvrettes", menu);
    ASSERT_EQ(flyout->DisableItem(menu, 1), ai::kNoErr);

    EXPECT_EQ(panels.chooseFlyoutItem(p, 3), ai::kNoErr); // no callback yet: nothing
    ASSERT_EQ(flyout->SetFlyoutMenuProc(menu, &FlyoutRecorder::proc), ai::kNoErr);
    EXPECT_EQ(panels.chooseFlyoutItem(p, 3), ai::kNoErr);
    EXPECT_EQ(panels.chooseFlyoutItem(p, 1), ai::kBadParameterErr);
    EXPECT_EQ(panels.chooseFlyoutItem(p, 2), ai::kBadParameterErr);
    EXPECT_EQ(panels.chooseFlyoutItem(p, 11), ai::kNotFoundErr);
    ASSERT_EQ(flyout->EnableItem(menu, 1), ai::kNoErr);
    EXPECT_EQ(panels.chooseFlyoutItem(p, 1), ai::kNoErr);

    using Call = std::pair<ai::PanelRef, ai::int32>;
    // Just two calls are recorded: the first choice of item 3 came before the procedure was set,
    // and the refused ones never reached it.
    EXPECT_EQ(recorder.calls, (std::vector<Call>{{p, 3}, {p, 1}}));
}

// An exception from the plug-in's procedure must not leave chooseFlyoutItem. It is turned into a
// fault report, and the choice still returns kNoErr.
TEST_F(PanelsTest, AProcedureThatThrowsIsReportedAndTheChoiceGoesOn) {
    std::vector<std::string> faults;
    panels.setFaultReporter([&](const std::string& why) { faults.push_back(why); });
    ai::FlyoutMenuRef menu = makeMenu();
    ai::PanelRef p = create("PanneauOvrettes", menu);
    // This variant of the procedure also receives a data pointer, null here. The lambda captures
    // nothing, which is what lets it convert to a plain function pointer.
    ASSERT_EQ(flyout->SetFlyoutMenuDataProc(
                  menu, [](ai::PanelRef, ai::int32, void*) { throw std::runtime_error("volet"); },
                  nullptr),
              ai::kNoErr);
    EXPECT_EQ(panels.chooseFlyoutItem(p, 3), ai::kNoErr);
    // The report is a fixed prefix followed by the exception's own text, "volet".
    EXPECT_EQ(faults,
              std::vector<std::string>{"the plug-in's fly-out menu procedure failed: volet"});
}

} // namespace
