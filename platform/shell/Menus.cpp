/*
 * Keeps menu groups and items in two handle tables that refer to each other: a group lists its
 * items' handles, and an item names its group and any submenu it opens. Plug-ins fill and change
 * the tables through the suite, while the host walks them to update or choose items. Both actions
 * end in one message to the item's owner through the sink. Nothing here removes an entry, so
 * stored handles stay valid.
 */
#include "platform/shell/Menus.h"

#include "host/Messages.h"
#include "platform/core/SuiteCall.h"

namespace platform {

MenuService::MenuService(MessageSink& sink) : sink_(sink) {
    // These are added before any plug-in can call the suite, so they take the first handles and
    // lead every walk in creation order.
    for (const char* name : {ai::kAboutMenuGroup, ai::kWindowMenuGroup, ai::kToolPalettesMenuGroup,
                             ai::kHelpMenuGroup})
        addGroup(name, nullptr);
}

void MenuService::registerInto(SuiteRegistry& registry) const {
    registry.add<ai::MenuSuite>(&suite_);
}

ai::MenuGroup MenuService::addGroup(std::string name, ai::MenuItemHandle parent) {
    return groups_.add({std::move(name), parent, {}});
}

ai::MenuGroup MenuService::findGroup(const std::string& name) const {
    for (ai::MenuGroup g : groups_.handles())
        if (groups_.find(g)->name == name)
            return g;
    return nullptr;
}

// Walks groups first and items second, so with the same text in two groups the item in the older
// group wins, even if it was added later.
ai::MenuItemHandle MenuService::findItem(const std::string& text) const {
    for (ai::MenuGroup g : groups_.handles())
        for (ai::MenuItemHandle i : groups_.find(g)->items)
            if (items_.find(i)->text == text)
                return i;
    return nullptr;
}

// The item must exist and have a plug-in, as it is looked up without a check; both callers test
// this first.
ai::Err MenuService::send(ai::MenuItemHandle item, const char* selector) {
    ai::MenuMessage message;
    message.menuItem = item;
    return sink_.send(items_.find(item)->plugin, ai::kCallerAIMenu, selector, &message);
}

ai::Err MenuService::update() {
    ai::Err result = ai::kNoErr;
    // A plug-in may add items while it updates one: walk a copy.
    for (ai::MenuItemHandle i : items_.handles()) {
        const MenuItem* it = items_.find(i);
        if (!it || !it->wantsUpdate || !it->plugin)
            continue;
        ai::Err e = send(i, ai::kSelectorAIUpdateMenuItem);
        // The first failure is kept and the loop goes on, so one failing plug-in does not stop the
        // others from updating their items.
        if (result == ai::kNoErr)
            result = e;
    }
    return result;
}

ai::Err MenuService::choose(ai::MenuItemHandle item) {
    const MenuItem* it = items_.find(item);
    if (!it)
        return ai::kNoSuchObjectErr;
    if (!it->enabled || it->submenu)
        return ai::kBadParameterErr;
    if (!it->plugin)
        return ai::kNoErr;
    return send(item, ai::kSelectorAIGoMenuItem);
}

ai::Err MenuService::choose(const std::string& text) {
    update(); // a failed update still leaves the menu to choose from
    // The search must follow the update, because a plug-in may change an item's text, or enable
    // it, while handling that message.
    ai::MenuItemHandle item = findItem(text);
    return item ? choose(item) : ai::kNotFoundErr;
}

ai::Err MenuService::Suite::AddMenuItem(ai::PluginRef plugin, const char* name, ai::MenuGroup group,
                                        const char* text, ai::int32 options,
                                        ai::MenuItemHandle* item) const {
    return guarded([&] {
        ai::MenuItemHandle& made = out(item);
        // Cleared before the checks, so a refused call leaves the caller a null handle and not an
        // old value.
        made = nullptr;
        require(plugin && name && text && *text);
        MenuGroupInfo& g = existing(m.groups_.find(group));
        MenuItem record;
        record.plugin = plugin;
        record.name = name;
        record.group = group;
        record.text = text;
        // This is the only option bit read; the others are ignored.
        record.wantsUpdate = (options & ai::kMenuItemWantsUpdateOption) != 0;
        made = m.items_.add(std::move(record));
        // The group reference is still good here, since the new record went into the items table
        // and not the groups table.
        g.items.push_back(made);
    });
}

ai::Err MenuService::Suite::AddMenuGroupAsSubMenu(const char* name, ai::int32,
                                                  ai::MenuItemHandle item,
                                                  ai::MenuGroup* group) const {
    return guarded([&] {
        ai::MenuGroup& made = out(group);
        made = nullptr;
        MenuItem& it = existing(m.items_.find(item));
        // An item opens at most one submenu, and a name already in use is refused, because groups
        // are looked up by name alone.
        require(name && *name && !it.submenu && !m.findGroup(name));
        // The link is stored both ways: the group gets the item as parent, and the item gets the
        // group as submenu. From then on choosing the item is refused.
        made = it.submenu = m.addGroup(name, item);
    });
}

ai::Err MenuService::Suite::GetMenuGroupByName(const char* name, ai::MenuGroup* group) const {
    return guarded([&] {
        require(name);
        ai::MenuGroup& found = out(group);
        found = m.findGroup(name);
        // By now the caller's handle has already been set to null.
        if (!found)
            throw ai::Error(ai::kNotFoundErr);
    });
}

ai::Err MenuService::Suite::CountMenuGroups(ai::int32* count) const {
    return guarded([&] { out(count) = static_cast<ai::int32>(m.groups_.size()); });
}

ai::Err MenuService::Suite::GetNthMenuGroup(ai::int32 index, ai::MenuGroup* group) const {
    return guarded([&] {
        ai::MenuGroup& found = out(group);
        found = nullptr;
        const std::vector<ai::MenuGroup> all = m.groups_.handles();
        // The index counts from zero in creation order: with just the four host groups, 3 is the
        // last valid index and 4 is refused.
        require(index >= 0 && static_cast<std::size_t>(index) < all.size());
        found = all[static_cast<std::size_t>(index)];
    });
}

ai::Err MenuService::Suite::GetMenuGroupName(ai::MenuGroup group, std::string* name) const {
    return guarded([&] {
        std::string& result = out(name);
        result = existing(m.groups_.find(group)).name;
    });
}

ai::Err MenuService::Suite::GetItemText(ai::MenuItemHandle item, std::string* text) const {
    return guarded([&] {
        std::string& result = out(text);
        result = existing(m.items_.find(item)).text;
    });
}

ai::Err MenuService::Suite::SetItemText(ai::MenuItemHandle item, const char* text) const {
    return guarded([&] {
        MenuItem& it = existing(m.items_.find(item));
        // Empty text is refused here as it is when an item is added, so each item keeps a text to
        // be found by.
        require(text && *text);
        it.text = text;
    });
}

ai::Err MenuService::Suite::SetItemEnabled(ai::MenuItemHandle item, bool enabled) const {
    // Disabling blocks choosing only; the item still gets its update messages, which lets its
    // owner enable it again.
    return guarded([&] { existing(m.items_.find(item)).enabled = enabled; });
}

ai::Err MenuService::Suite::SetItemChecked(ai::MenuItemHandle item, bool checked) const {
    return guarded([&] { existing(m.items_.find(item)).checked = checked; });
}

} // namespace platform
