#pragma once
// The host's menus: groups of items, the host's own groups from the start
// and the plug-ins' groups made as submenus of their items. Serves the
// "AI Menu" suite; the host's drivers list the menus, find an item by its
// text and choose it.

#include "host/MenuSuite.h"
#include "platform/core/SuiteRegistry.h"
#include "platform/shell/HandleTable.h"
#include "platform/shell/MessageSink.h"

#include <string>
#include <vector>

namespace platform {

struct MenuItem {
    ai::PluginRef plugin = nullptr; // the owner
    std::string name;               // the owner's key for it
    ai::MenuGroup group = nullptr;  // where it stands
    std::string text;
    bool enabled = true;
    bool checked = false;
    bool wantsUpdate = false;
    ai::MenuGroup submenu = nullptr; // the group it opens, if any
};

struct MenuGroupInfo {
    std::string name;
    ai::MenuItemHandle parent = nullptr; // null for a top-level host group
    std::vector<ai::MenuItemHandle> items;
};

class MenuService {
public:
    explicit MenuService(MessageSink& sink);
    MenuService(const MenuService&) = delete;
    MenuService& operator=(const MenuService&) = delete;

    void registerInto(SuiteRegistry& registry) const;

    // Groups in creation order, the host's own first.
    std::vector<ai::MenuGroup> groups() const { return groups_.handles(); }
    const MenuGroupInfo* group(ai::MenuGroup group) const { return groups_.find(group); }
    ai::MenuGroup findGroup(const std::string& name) const;
    const MenuItem* item(ai::MenuItemHandle item) const { return items_.find(item); }
    // The first item with this text, in group order; null when none.
    ai::MenuItemHandle findItem(const std::string& text) const;

    // Sends "AI Update" to every item that asked for it, as the host does
    // before it shows a menu. Returns the first failing plug-in's result.
    ai::Err update();
    // Sends "AI Go" for the item. kBadParameterErr for a disabled item or
    // one that opens a submenu; an item of no plug-in does nothing.
    ai::Err choose(ai::MenuItemHandle item);
    // What the user does: opens the menus (update), then chooses the item
    // with this text; kNotFoundErr when there is none.
    ai::Err choose(const std::string& text);

private:
    struct Suite final : ai::MenuSuite {
        explicit Suite(MenuService& m) : m(m) {}
        ai::Err AddMenuItem(ai::PluginRef plugin, const char* name, ai::MenuGroup group,
                            const char* text, ai::int32 options,
                            ai::MenuItemHandle* item) const override;
        ai::Err AddMenuGroupAsSubMenu(const char* name, ai::int32 options, ai::MenuItemHandle item,
                                      ai::MenuGroup* group) const override;
        ai::Err GetMenuGroupByName(const char* name, ai::MenuGroup* group) const override;
        ai::Err CountMenuGroups(ai::int32* count) const override;
        ai::Err GetNthMenuGroup(ai::int32 index, ai::MenuGroup* group) const override;
        ai::Err GetMenuGroupName(ai::MenuGroup group, std::string* name) const override;
        ai::Err GetItemText(ai::MenuItemHandle item, std::string* text) const override;
        ai::Err SetItemText(ai::MenuItemHandle item, const char* text) const override;
        ai::Err SetItemEnabled(ai::MenuItemHandle item, bool enabled) const override;
        ai::Err SetItemChecked(ai::MenuItemHandle item, bool checked) const override;
        MenuService& m;
    };

    ai::MenuGroup addGroup(std::string name, ai::MenuItemHandle parent);
    ai::Err send(ai::MenuItemHandle item, const char* selector);

    MessageSink& sink_;
    HandleTable<ai::MenuGroup, MenuGroupInfo> groups_;
    HandleTable<ai::MenuItemHandle, MenuItem> items_;
    Suite suite_{*this};
};

} // namespace platform
