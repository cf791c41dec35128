#include "platform/shell/Menus.h"

#include "host/Messages.h"

namespace platform {

MenuService::MenuService(MessageSink& sink) : sink_(sink) {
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

ai::MenuItemHandle MenuService::findItem(const std::string& text) const {
    for (ai::MenuGroup g : groups_.handles())
        for (ai::MenuItemHandle i : groups_.find(g)->items)
            if (items_.find(i)->text == text)
                return i;
    return nullptr;
}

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
    ai::MenuItemHandle item = findItem(text);
    return item ? choose(item) : ai::kNotFoundErr;
}

ai::Err MenuService::Suite::AddMenuItem(ai::PluginRef plugin, const char* name, ai::MenuGroup group,
                                        const char* text, ai::int32 options,
                                        ai::MenuItemHandle* item) const {
    if (!item)
        return ai::kBadParameterErr;
    *item = nullptr;
    if (!plugin || !name || !text || !*text)
        return ai::kBadParameterErr;
    MenuGroupInfo* g = m.groups_.find(group);
    if (!g)
        return ai::kNoSuchObjectErr;
    MenuItem made;
    made.plugin = plugin;
    made.name = name;
    made.group = group;
    made.text = text;
    made.wantsUpdate = (options & ai::kMenuItemWantsUpdateOption) != 0;
    *item = m.items_.add(std::move(made));
    g->items.push_back(*item);
    return ai::kNoErr;
}

ai::Err MenuService::Suite::AddMenuGroupAsSubMenu(const char* name, ai::int32,
                                                  ai::MenuItemHandle item,
                                                  ai::MenuGroup* group) const {
    if (!group)
        return ai::kBadParameterErr;
    *group = nullptr;
    MenuItem* it = m.items_.find(item);
    if (!it)
        return ai::kNoSuchObjectErr;
    if (!name || !*name || it->submenu || m.findGroup(name))
        return ai::kBadParameterErr;
    *group = it->submenu = m.addGroup(name, item);
    return ai::kNoErr;
}

ai::Err MenuService::Suite::GetMenuGroupByName(const char* name, ai::MenuGroup* group) const {
    if (!name || !group)
        return ai::kBadParameterErr;
    *group = m.findGroup(name);
    return *group ? ai::kNoErr : ai::kNotFoundErr;
}

ai::Err MenuService::Suite::CountMenuGroups(ai::int32* count) const {
    if (!count)
        return ai::kBadParameterErr;
    *count = static_cast<ai::int32>(m.groups_.size());
    return ai::kNoErr;
}

ai::Err MenuService::Suite::GetNthMenuGroup(ai::int32 index, ai::MenuGroup* group) const {
    if (!group)
        return ai::kBadParameterErr;
    *group = nullptr;
    std::vector<ai::MenuGroup> all = m.groups_.handles();
    if (index < 0 || static_cast<std::size_t>(index) >= all.size())
        return ai::kBadParameterErr;
    *group = all[static_cast<std::size_t>(index)];
    return ai::kNoErr;
}

ai::Err MenuService::Suite::GetMenuGroupName(ai::MenuGroup group, std::string* name) const {
    const MenuGroupInfo* g = m.groups_.find(group);
    if (!name)
        return ai::kBadParameterErr;
    if (!g)
        return ai::kNoSuchObjectErr;
    *name = g->name;
    return ai::kNoErr;
}

ai::Err MenuService::Suite::GetItemText(ai::MenuItemHandle item, std::string* text) const {
    const MenuItem* it = m.items_.find(item);
    if (!text)
        return ai::kBadParameterErr;
    if (!it)
        return ai::kNoSuchObjectErr;
    *text = it->text;
    return ai::kNoErr;
}

ai::Err MenuService::Suite::SetItemText(ai::MenuItemHandle item, const char* text) const {
    MenuItem* it = m.items_.find(item);
    if (!it)
        return ai::kNoSuchObjectErr;
    if (!text || !*text)
        return ai::kBadParameterErr;
    it->text = text;
    return ai::kNoErr;
}

ai::Err MenuService::Suite::SetItemEnabled(ai::MenuItemHandle item, bool enabled) const {
    MenuItem* it = m.items_.find(item);
    if (!it)
        return ai::kNoSuchObjectErr;
    it->enabled = enabled;
    return ai::kNoErr;
}

ai::Err MenuService::Suite::SetItemChecked(ai::MenuItemHandle item, bool checked) const {
    MenuItem* it = m.items_.find(item);
    if (!it)
        return ai::kNoSuchObjectErr;
    it->checked = checked;
    return ai::kNoErr;
}

} // namespace platform
