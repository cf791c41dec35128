/*
 * Drives the menu service from two sides. The fixture registers the service in a registry,
 * acquires the menu suite from it and calls that suite the way a plug-in does, while the tests
 * read the result back through the service's own queries. Messages to plug-ins end up in the fake
 * sink, which records them and can answer them in the plug-in's place. Groups hold items, an item
 * may open one group as its submenu, and choosing an item by handle or text runs through the same
 * records the suite edits.
 */
#include "ShellFakes.h"

#include "host/Messages.h"
#include "platform/shell/Menus.h"

using platform::MenuService;

namespace {

// Each test runs on a fresh instance, so groups and items added by one test are not seen by the
// next.
class MenusTest : public ::testing::Test {
protected:
    MenusTest() {
        // Registration has to come before acquisition: the registry can hand out only suites it
        // already knows, and a failed acquire would leave the suite pointer null for every helper
        // below.
        menus.registerInto(registry);
        suite = acquire<ai::MenuSuite>(registry);
    }

    // A failed lookup is recorded with the group's name but does not stop the test, so the caller
    // goes on with whatever was left in g.
    ai::MenuGroup hostGroup(const char* name) {
        ai::MenuGroup g = nullptr;
        EXPECT_EQ(suite->GetMenuGroupByName(name, &g), ai::kNoErr) << name;
        return g;
    }

    // The text doubles as the item's internal name, which keeps calls short. The owner passed here
    // is the plug-in that later receives the item's messages.
    ai::MenuItemHandle addItem(ai::PluginRef plugin, ai::MenuGroup group, const char* text,
                               ai::int32 options = 0) {
        ai::MenuItemHandle item = nullptr;
        EXPECT_EQ(suite->AddMenuItem(plugin, text, group, text, options, &item), ai::kNoErr);
        return item;
    }

    // What each plug-in of the family does at startup: find the shared group,
    // searching from the last group to the first, or make it.
    ai::MenuGroup familyGroup(ai::PluginRef plugin) {
        ai::int32 count = 0;
        EXPECT_EQ(suite->CountMenuGroups(&count), ai::kNoErr);
        // Counting down from count - 1 reads indices 2, 1, 0 for a count of 3. With a count of 0
        // the loop starts at -1 and is skipped.
        for (ai::int32 i = count - 1; i >= 0; --i) {
            ai::MenuGroup g = nullptr;
            std::string name;
            EXPECT_EQ(suite->GetNthMenuGroup(i, &g), ai::kNoErr);
            EXPECT_EQ(suite->GetMenuGroupName(g, &name), ai::kNoErr);
            if (name == "Brenx-Outils")
                return g;
        }
        // A submenu needs an item to open it, so the parent goes into the palettes group first and
        // its handle is then given to the new group.
        ai::MenuItemHandle parent =
            addItem(plugin, hostGroup(ai::kToolPalettesMenuGroup), "Brenx-Outils");
        ai::MenuGroup g = nullptr;
        EXPECT_EQ(suite->AddMenuGroupAsSubMenu("Brenx-Outils", 0, parent, &g), ai::kNoErr);
        return g;
    }

    // The sink is declared before the service because members are built in this order and the
    // service is constructed from it. Tests set its answer later, and the service sees that
    // change.
    FakeSink sink;
    MenuService menus{sink};
    platform::SuiteRegistry registry;
    const ai::MenuSuite* suite = nullptr;
};

TEST_F(MenusTest, HostGroupsExistFromTheStartAndOthersAreNotFound) {
    for (const char* name : {ai::kAboutMenuGroup, ai::kWindowMenuGroup, ai::kToolPalettesMenuGroup})
        EXPECT_NE(hostGroup(name), nullptr);
    // The non-null start value makes the last check meaningful: g can be null only because the
    // failed lookup cleared it.
    ai::MenuGroup g = reinterpret_cast<ai::MenuGroup>(1);
    EXPECT_EQ(suite->GetMenuGroupByName("Brenx-Outils", &g), ai::kNotFoundErr);
    EXPECT_EQ(g, nullptr);
}

// The first call of familyGroup finds nothing and creates the group; the second finds it by name
// and adds no parent item of its own.
TEST_F(MenusTest, SiblingPluginsShareOneFamilyGroup) {
    ai::PluginRef first = fakePlugin(1), second = fakePlugin(2);
    ai::MenuGroup a = familyGroup(first);
    ai::MenuItemHandle window = addItem(first, a, "Masquer Brenx-Ovrettes");
    ai::MenuGroup b = familyGroup(second);
    ai::MenuItemHandle other = addItem(second, b, "Masquer Brenx-Autre");

    EXPECT_EQ(a, b);
    const platform::MenuGroupInfo* palettes = menus.group(hostGroup(ai::kToolPalettesMenuGroup));
    // One item here proves that the second plug-in made no second parent. The check is fatal
    // because the next lines index items[0].
    ASSERT_EQ(palettes->items.size(), 1u);
    EXPECT_EQ(menus.item(palettes->items[0])->submenu, a);
    EXPECT_EQ(menus.group(a)->parent, palettes->items[0]);
    EXPECT_EQ(menus.group(a)->items, (std::vector<ai::MenuItemHandle>{window, other}));
    EXPECT_EQ(menus.item(other)->plugin, second);
}

// Two separate rules are tested, and each refused call breaks just one of them.
TEST_F(MenusTest, GroupNamesAreUniqueAndAnItemOpensOneSubmenu) {
    ai::MenuItemHandle item = addItem(fakePlugin(1), hostGroup(ai::kAboutMenuGroup), "A");
    ai::MenuItemHandle other = addItem(fakePlugin(1), hostGroup(ai::kAboutMenuGroup), "B");
    ai::MenuGroup g = nullptr;
    ASSERT_EQ(suite->AddMenuGroupAsSubMenu("Sous-menu", 0, item, &g), ai::kNoErr);
    // The other item has no submenu yet, so only the repeated name can cause the refusal. The next
    // call shows that the host's own group names count as taken too.
    EXPECT_EQ(suite->AddMenuGroupAsSubMenu("Sous-menu", 0, other, &g), ai::kBadParameterErr);
    EXPECT_EQ(suite->AddMenuGroupAsSubMenu(ai::kAboutMenuGroup, 0, other, &g),
              ai::kBadParameterErr);
    // Here the name is new, but the item already opens a submenu from the first call.
    EXPECT_EQ(suite->AddMenuGroupAsSubMenu("Autre", 0, item, &g), ai::kBadParameterErr);
    // g held the handle of the successful call, so null shows that a refusal clears the output.
    EXPECT_EQ(g, nullptr);
}

TEST_F(MenusTest, ItemStateFollowsTheSuite) {
    ai::MenuItemHandle item = addItem(fakePlugin(1), hostGroup(ai::kWindowMenuGroup), "Avant");
    // The pointer is taken once and read again after the suite calls, so the test also relies on
    // the item being changed in place rather than replaced.
    const platform::MenuItem* it = menus.item(item);
    EXPECT_TRUE(it->enabled);
    EXPECT_FALSE(it->checked);
    EXPECT_EQ(suite->SetItemText(item, "Après"), ai::kNoErr);
    EXPECT_EQ(suite->SetItemEnabled(item, false), ai::kNoErr);
    EXPECT_EQ(suite->SetItemChecked(item, true), ai::kNoErr);
    std::string text;
    EXPECT_EQ(suite->GetItemText(item, &text), ai::kNoErr);
    EXPECT_EQ(text, "Après");
    EXPECT_FALSE(it->enabled);
    EXPECT_TRUE(it->checked);
    // Empty text is refused and the former text stays, as the search by that text confirms.
    EXPECT_EQ(suite->SetItemText(item, ""), ai::kBadParameterErr);
    EXPECT_EQ(menus.findItem("Après"), item);
}

TEST_F(MenusTest, UnknownHandlesAreReportedNotFollowed) {
    // Neither value was ever handed out by the service. It has to look handles up in its own
    // records, since dereferencing one of these would read an arbitrary address.
    auto bogusItem = reinterpret_cast<ai::MenuItemHandle>(0x7777);
    auto bogusGroup = reinterpret_cast<ai::MenuGroup>(0x7777);
    std::string s;
    ai::MenuItemHandle item = nullptr;
    ai::MenuGroup g = nullptr;
    EXPECT_EQ(suite->GetItemText(bogusItem, &s), ai::kNoSuchObjectErr);
    EXPECT_EQ(suite->SetItemText(bogusItem, "x"), ai::kNoSuchObjectErr);
    EXPECT_EQ(suite->SetItemEnabled(bogusItem, true), ai::kNoSuchObjectErr);
    EXPECT_EQ(suite->SetItemChecked(bogusItem, true), ai::kNoSuchObjectErr);
    EXPECT_EQ(suite->AddMenuGroupAsSubMenu("G", 0, bogusItem, &g), ai::kNoSuchObjectErr);
    EXPECT_EQ(suite->GetMenuGroupName(bogusGroup, &s), ai::kNoSuchObjectErr);
    EXPECT_EQ(suite->AddMenuItem(fakePlugin(1), "n", bogusGroup, "t", 0, &item),
              ai::kNoSuchObjectErr);
    EXPECT_EQ(item, nullptr);
    EXPECT_EQ(menus.choose(bogusItem), ai::kNoSuchObjectErr);
    EXPECT_TRUE(sink.sent.empty());
}

// The text asked for does not exist when choose is called. The update message goes out first, its
// handler renames the item from "Masquer" to "Afficher", and only then can the search by text
// succeed.
TEST_F(MenusTest, ChoosingByTextUpdatesFirstThenSendsGoToTheOwner) {
    ai::PluginRef plugin = fakePlugin(3);
    ai::MenuGroup window = hostGroup(ai::kWindowMenuGroup);
    ai::MenuItemHandle toggle =
        addItem(plugin, window, "Masquer Brenx-Ovrettes", ai::kMenuItemWantsUpdateOption);
    // This item did not ask for updates, so the expected list holds a single update message
    // although the menu has two items.
    addItem(plugin, window, "Sans mise à jour");
    std::vector<ai::MenuItemHandle> received;
    sink.answer = [&](const SentMessage& m, void* message) {
        // Both selectors carry the same record type, so one cast serves the update and the go
        // message.
        auto* menu = static_cast<ai::MenuMessage*>(message);
        received.push_back(menu->menuItem);
        if (m.selector == ai::kSelectorAIUpdateMenuItem) // the panel was hidden meanwhile
            return suite->SetItemText(menu->menuItem, "Afficher Brenx-Ovrettes");
        return ai::kNoErr;
    };

    EXPECT_EQ(menus.choose("Afficher Brenx-Ovrettes"), ai::kNoErr);

    EXPECT_EQ(sink.selectors(),
              (std::vector<std::string>{ai::kSelectorAIUpdateMenuItem, ai::kSelectorAIGoMenuItem}));
    EXPECT_EQ(received, (std::vector<ai::MenuItemHandle>{toggle, toggle}));
    EXPECT_EQ(sink.sent[1].plugin, plugin);
    EXPECT_EQ(sink.sent[1].caller, ai::kCallerAIMenu);
}

// An item that exists but cannot be chosen gives kBadParameterErr, while an unknown text gives
// kNotFoundErr. An item that opens a submenu counts as not choosable, even when enabled.
TEST_F(MenusTest, DisabledSubmenuAndMissingItemsAreNotChosen) {
    ai::MenuItemHandle off = addItem(fakePlugin(1), hostGroup(ai::kWindowMenuGroup), "Éteint");
    ASSERT_EQ(suite->SetItemEnabled(off, false), ai::kNoErr);
    ai::MenuItemHandle parent = addItem(fakePlugin(1), hostGroup(ai::kWindowMenuGroup), "Parent");
    ai::MenuGroup g = nullptr;
    ASSERT_EQ(suite->AddMenuGroupAsSubMenu("Enfants", 0, parent, &g), ai::kNoErr);

    EXPECT_EQ(menus.choose(off), ai::kBadParameterErr);
    EXPECT_EQ(menus.choose("Parent"), ai::kBadParameterErr);
    EXPECT_EQ(menus.choose("Absent"), ai::kNotFoundErr);
    EXPECT_TRUE(sink.sent.empty());
}

// The first plug-in fails and the second succeeds. The later success must not overwrite the stored
// error, and the error must not end the loop, hence two messages.
TEST_F(MenusTest, UpdateReportsTheFirstFailureButReachesEveryItem) {
    ai::MenuGroup window = hostGroup(ai::kWindowMenuGroup);
    addItem(fakePlugin(1), window, "Un", ai::kMenuItemWantsUpdateOption);
    addItem(fakePlugin(2), window, "Deux", ai::kMenuItemWantsUpdateOption);
    sink.answer = [](const SentMessage& m, void*) {
        return m.plugin == fakePlugin(1) ? ai::kCantHappenErr : ai::kNoErr;
    };
    EXPECT_EQ(menus.update(), ai::kCantHappenErr);
    EXPECT_EQ(sink.sent.size(), 2u);
}

} // namespace
