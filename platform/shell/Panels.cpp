#include "platform/shell/Panels.h"

namespace platform {

namespace {

bool validSize(const ai::PanelSize& size) {
    return size.width >= 0 && size.height >= 0;
}

} // namespace

void PanelService::registerInto(SuiteRegistry& registry) const {
    registry.add<ai::PanelSuite>(&panelSuite_);
    registry.add<ai::PanelFlyoutMenuSuite>(&flyoutSuite_);
}

ai::PanelRef PanelService::find(const std::string& id) const {
    for (ai::PanelRef p : panels_.handles())
        if (panels_.find(p)->id == id)
            return p;
    return nullptr;
}

ai::Err PanelService::setShown(ai::PanelRef panel, bool shown) {
    Panel* p = panels_.find(panel);
    if (!p)
        return ai::kNoSuchObjectErr;
    p->shown = shown;
    return ai::kNoErr;
}

ai::Err PanelService::setSize(ai::PanelRef panel, const ai::PanelSize& size) {
    Panel* p = panels_.find(panel);
    if (!p)
        return ai::kNoSuchObjectErr;
    if (!validSize(size))
        return ai::kBadParameterErr;
    p->size = size;
    return ai::kNoErr;
}

const FlyoutItem* PanelService::flyoutItem(ai::PanelRef panel, ai::int32 id) const {
    const Panel* p = panels_.find(panel);
    const FlyoutMenu* menu = p ? menus_.find(p->menu) : nullptr;
    if (!menu)
        return nullptr;
    for (const FlyoutItem& i : menu->items)
        if (i.id == id)
            return &i;
    return nullptr;
}

ai::Err PanelService::chooseFlyoutItem(ai::PanelRef panel, ai::int32 id) {
    const FlyoutItem* i = flyoutItem(panel, id);
    if (!i)
        return panels_.find(panel) ? ai::kNotFoundErr : ai::kNoSuchObjectErr;
    if (!i->enabled || i->separator)
        return ai::kBadParameterErr;
    const FlyoutMenu* menu = menus_.find(panels_.find(panel)->menu);
    if (menu->proc)
        menu->proc(panel, id);
    else if (menu->dataProc)
        menu->dataProc(panel, id, menu->data);
    return ai::kNoErr;
}

ai::Err PanelService::item(ai::FlyoutMenuRef menu, ai::int32 id, FlyoutItem** found) {
    *found = nullptr;
    FlyoutMenu* m = menus_.find(menu);
    if (!m)
        return ai::kNoSuchObjectErr;
    for (FlyoutItem& i : m->items)
        if (i.id == id) {
            *found = &i;
            return ai::kNoErr;
        }
    return ai::kNotFoundErr;
}

ai::Err PanelService::append(ai::FlyoutMenuRef menu, FlyoutItem newItem) {
    FlyoutItem* existing = nullptr;
    ai::Err e = item(menu, newItem.id, &existing);
    if (e == ai::kNoSuchObjectErr)
        return e;
    if (existing)
        return ai::kBadParameterErr;
    menus_.find(menu)->items.push_back(std::move(newItem));
    return ai::kNoErr;
}

ai::Err PanelService::PanelSuite::Create(ai::PluginRef plugin, const char* id, const char* title,
                                         const ai::PanelSize& size, ai::FlyoutMenuRef menu,
                                         void* userData, ai::PanelRef* panel) const {
    if (!panel)
        return ai::kBadParameterErr;
    *panel = nullptr;
    if (!plugin || !id || !*id || p.find(id) || !validSize(size))
        return ai::kBadParameterErr;
    if (menu && !p.menus_.find(menu))
        return ai::kNoSuchObjectErr;
    Panel made;
    made.plugin = plugin;
    made.id = id;
    made.title = title ? title : "";
    made.size = size;
    made.menu = menu;
    made.userData = userData;
    *panel = p.panels_.add(std::move(made));
    if (p.makeView_) {
        Panel* created = p.panels_.find(*panel);
        created->view = p.makeView_(*panel, *created);
    }
    return ai::kNoErr;
}

ai::Err PanelService::PanelSuite::Show(ai::PanelRef panel, bool show) const {
    return p.setShown(panel, show);
}

ai::Err PanelService::PanelSuite::IsShown(ai::PanelRef panel, bool* shown) const {
    const Panel* found = p.panel(panel);
    if (!shown)
        return ai::kBadParameterErr;
    if (!found)
        return ai::kNoSuchObjectErr;
    *shown = found->shown;
    return ai::kNoErr;
}

ai::Err PanelService::PanelSuite::GetSize(ai::PanelRef panel, ai::PanelSize* size) const {
    const Panel* found = p.panel(panel);
    if (!size)
        return ai::kBadParameterErr;
    if (!found)
        return ai::kNoSuchObjectErr;
    *size = found->size;
    return ai::kNoErr;
}

ai::Err PanelService::PanelSuite::SetSize(ai::PanelRef panel, const ai::PanelSize& size) const {
    return p.setSize(panel, size);
}

ai::Err PanelService::PanelSuite::SetFloatingPosition(ai::PanelRef panel,
                                                      const ai::Point& topLeft) const {
    Panel* found = p.panels_.find(panel);
    if (!found)
        return ai::kNoSuchObjectErr;
    found->position = topLeft;
    return ai::kNoErr;
}

ai::Err PanelService::PanelSuite::GetPlatformView(ai::PanelRef panel,
                                                  ai::PanelPlatformView* view) const {
    const Panel* found = p.panel(panel);
    if (!view)
        return ai::kBadParameterErr;
    *view = nullptr;
    if (!found)
        return ai::kNoSuchObjectErr;
    *view = found->view;
    return *view ? ai::kNoErr : ai::kNotFoundErr;
}

ai::Err PanelService::PanelSuite::SetIcon(ai::PanelRef panel, const ai::uint8* bytes,
                                          ai::int32 size) const {
    Panel* found = p.panels_.find(panel);
    if (!found)
        return ai::kNoSuchObjectErr;
    if (size < 0)
        return ai::kBadParameterErr;
    if (bytes)
        found->icon.assign(bytes, bytes + size);
    else
        found->icon.clear();
    return ai::kNoErr;
}

ai::Err PanelService::PanelSuite::GetUserData(ai::PanelRef panel, void** userData) const {
    const Panel* found = p.panel(panel);
    if (!userData)
        return ai::kBadParameterErr;
    if (!found)
        return ai::kNoSuchObjectErr;
    *userData = found->userData;
    return ai::kNoErr;
}

ai::Err PanelService::PanelSuite::GetFlyoutMenu(ai::PanelRef panel, ai::FlyoutMenuRef* menu) const {
    const Panel* found = p.panel(panel);
    if (!menu)
        return ai::kBadParameterErr;
    if (!found)
        return ai::kNoSuchObjectErr;
    *menu = found->menu;
    return ai::kNoErr;
}

ai::Err PanelService::FlyoutSuite::Create(ai::FlyoutMenuRef* menu) const {
    if (!menu)
        return ai::kBadParameterErr;
    *menu = p.menus_.add({});
    return ai::kNoErr;
}

ai::Err PanelService::FlyoutSuite::AppendItem(ai::FlyoutMenuRef menu, ai::int32 itemId,
                                              const char* text) const {
    if (!text)
        return ai::kBadParameterErr;
    return p.append(menu, {itemId, text, false, true});
}

ai::Err PanelService::FlyoutSuite::AppendSeparator(ai::FlyoutMenuRef menu, ai::int32 itemId) const {
    return p.append(menu, {itemId, "", true, true});
}

ai::Err PanelService::FlyoutSuite::EnableItem(ai::FlyoutMenuRef menu, ai::int32 itemId) const {
    FlyoutItem* i = nullptr;
    if (ai::Err e = p.item(menu, itemId, &i))
        return e;
    i->enabled = true;
    return ai::kNoErr;
}

ai::Err PanelService::FlyoutSuite::DisableItem(ai::FlyoutMenuRef menu, ai::int32 itemId) const {
    FlyoutItem* i = nullptr;
    if (ai::Err e = p.item(menu, itemId, &i))
        return e;
    i->enabled = false;
    return ai::kNoErr;
}

ai::Err PanelService::FlyoutSuite::GetItemText(ai::FlyoutMenuRef menu, ai::int32 itemId,
                                               std::string* text) const {
    if (!text)
        return ai::kBadParameterErr;
    FlyoutItem* i = nullptr;
    if (ai::Err e = p.item(menu, itemId, &i))
        return e;
    *text = i->text;
    return ai::kNoErr;
}

ai::Err PanelService::FlyoutSuite::SetItemText(ai::FlyoutMenuRef menu, ai::int32 itemId,
                                               const char* text) const {
    if (!text)
        return ai::kBadParameterErr;
    FlyoutItem* i = nullptr;
    if (ai::Err e = p.item(menu, itemId, &i))
        return e;
    if (i->separator)
        return ai::kWrongTypeErr;
    i->text = text;
    return ai::kNoErr;
}

ai::Err PanelService::FlyoutSuite::SetFlyoutMenuProc(ai::FlyoutMenuRef menu,
                                                     ai::PanelFlyoutMenuProc proc) const {
    FlyoutMenu* m = p.menus_.find(menu);
    if (!m)
        return ai::kNoSuchObjectErr;
    m->proc = proc;
    m->dataProc = nullptr;
    m->data = nullptr;
    return ai::kNoErr;
}

ai::Err PanelService::FlyoutSuite::SetFlyoutMenuDataProc(ai::FlyoutMenuRef menu,
                                                         ai::PanelFlyoutMenuDataProc proc,
                                                         void* data) const {
    FlyoutMenu* m = p.menus_.find(menu);
    if (!m)
        return ai::kNoSuchObjectErr;
    m->proc = nullptr;
    m->dataProc = proc;
    m->data = proc ? data : nullptr;
    return ai::kNoErr;
}

} // namespace platform
