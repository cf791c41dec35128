/*
 * Holds panels and fly-out menus in separate tables, where a panel refers to its menu by handle,
 * so a menu is created first and may serve several panels. The two suites and the host's own calls
 * work on the same records: showing and resizing go through shared methods, and menu edits are
 * seen at once by the next choice. Choosing an item finds panel, menu and item in turn, then runs
 * the plug-in's procedure behind a shield. Nothing here removes a panel or a menu.
 */
#include "platform/shell/Panels.h"

#include "platform/core/PluginCall.h"
#include "platform/core/SuiteCall.h"

namespace platform {

namespace {

// Zero is allowed in either direction; only negative sizes are refused.
bool validSize(const ai::PanelSize& size) {
    return size.width >= 0 && size.height >= 0;
}

} // namespace

void PanelService::registerInto(SuiteRegistry& registry) const {
    registry.add<ai::PanelSuite>(&panelSuite_);
    registry.add<ai::PanelFlyoutMenuSuite>(&flyoutSuite_);
}

// Ids are compared exactly. Panel creation uses this search to keep them unique, so at most one
// panel can match.
ai::PanelRef PanelService::find(const std::string& id) const {
    for (ai::PanelRef p : panels_.handles())
        if (panels_.find(p)->id == id)
            return p;
    return nullptr;
}

ai::Err PanelService::setShown(ai::PanelRef panel, bool shown) {
    return guarded([&] { existing(panels_.find(panel)).shown = shown; });
}

ai::Err PanelService::setSize(ai::PanelRef panel, const ai::PanelSize& size) {
    return guarded([&] {
        Panel& p = existing(panels_.find(panel));
        // The check comes before the assignment, so a refused size leaves the old one in place.
        require(validSize(size));
        p.size = size;
    });
}

const FlyoutItem* PanelService::flyoutItem(ai::PanelRef panel, ai::int32 id) const {
    const Panel* p = panels_.find(panel);
    // A panel without a menu holds a null handle. That is key 0, and the table numbers from 1, so
    // the lookup finds nothing and needs no special case.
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
    // The item search gives null for several reasons; looking the panel up again tells an unknown
    // panel from a missing item or menu.
    if (!i)
        return panels_.find(panel) ? ai::kNotFoundErr : ai::kNoSuchObjectErr;
    if (!i->enabled || i->separator)
        return ai::kBadParameterErr;
    // Neither lookup needs a check, because finding the item above already proved that both panel
    // and menu exist.
    const FlyoutMenu* menu = menus_.find(panels_.find(panel)->menu);
    // The procedure is plug-in code, so what it throws is stopped here and passed to the reporter
    // if one is set. The caller still gets kNoErr, as the choice itself was valid.
    shielded(
        [&] {
            // The setters keep at most one of the two procedures installed. With neither, the
            // choice does nothing.
            if (menu->proc)
                menu->proc(panel, id);
            else if (menu->dataProc)
                menu->dataProc(panel, id, menu->data);
        },
        [&](const char* why) {
            if (reportFault_)
                reportFault_(std::string("the plug-in's fly-out menu procedure failed: ") + why);
        });
    return ai::kNoErr;
}

// The reference points into the menu's vector, so use it before anything is appended to that menu:
// growth can move the items.
FlyoutItem& PanelService::existingItem(ai::FlyoutMenuRef menu, ai::int32 id) {
    for (FlyoutItem& i : existing(menus_.find(menu)).items)
        if (i.id == id)
            return i;
    throw ai::Error(ai::kNotFoundErr);
}

ai::Err PanelService::append(ai::FlyoutMenuRef menu, FlyoutItem newItem) {
    return guarded([&] {
        FlyoutMenu& m = existing(menus_.find(menu));
        // Ids are shared by items and separators: after an item with id 5, a separator with id 5
        // is refused too. This lets the searches stop at the first match.
        for (const FlyoutItem& i : m.items)
            require(i.id != newItem.id);
        m.items.push_back(std::move(newItem));
    });
}

ai::Err PanelService::PanelSuite::Create(ai::PluginRef plugin, const char* id, const char* title,
                                         const ai::PanelSize& size, ai::FlyoutMenuRef menu,
                                         void* userData, ai::PanelRef* panel) const {
    return guarded([&] {
        ai::PanelRef& made = out(panel);
        made = nullptr;
        require(plugin && id && *id && !p.find(id) && validSize(size));
        // The menu is optional, but a handle that is given must name an existing one.
        if (menu)
            existing(p.menus_.find(menu));
        Panel record;
        record.plugin = plugin;
        record.id = id;
        record.title = title ? title : "";
        record.size = size;
        record.menu = menu;
        record.userData = userData;
        made = p.panels_.add(std::move(record));
        // The view is made after the record is stored, because the maker needs the panel's handle
        // and its filled-in fields. Without a maker the view stays null.
        if (p.makeView_) {
            Panel& created = *p.panels_.find(made);
            created.view = p.makeView_(made, created);
        }
    });
}

ai::Err PanelService::PanelSuite::Show(ai::PanelRef panel, bool show) const {
    return p.setShown(panel, show);
}

ai::Err PanelService::PanelSuite::IsShown(ai::PanelRef panel, bool* shown) const {
    return guarded([&] {
        bool& result = out(shown);
        result = existing(p.panel(panel)).shown;
    });
}

ai::Err PanelService::PanelSuite::GetSize(ai::PanelRef panel, ai::PanelSize* size) const {
    return guarded([&] {
        ai::PanelSize& result = out(size);
        result = existing(p.panel(panel)).size;
    });
}

ai::Err PanelService::PanelSuite::SetSize(ai::PanelRef panel, const ai::PanelSize& size) const {
    return p.setSize(panel, size);
}

ai::Err PanelService::PanelSuite::SetFloatingPosition(ai::PanelRef panel,
                                                      const ai::Point& topLeft) const {
    // Any point is accepted, negative coordinates included.
    return guarded([&] { existing(p.panels_.find(panel)).position = topLeft; });
}

ai::Err PanelService::PanelSuite::GetPlatformView(ai::PanelRef panel,
                                                  ai::PanelPlatformView* view) const {
    return guarded([&] {
        ai::PanelPlatformView& result = out(view);
        result = nullptr;
        result = existing(p.panel(panel)).view;
        // A panel without a view is reported as an error, so success means a usable handle.
        if (!result)
            throw ai::Error(ai::kNotFoundErr);
    });
}

ai::Err PanelService::PanelSuite::SetIcon(ai::PanelRef panel, const ai::uint8* bytes,
                                          ai::int32 size) const {
    return guarded([&] {
        Panel& found = existing(p.panels_.find(panel));
        require(size >= 0);
        // The bytes are copied, so the caller may free its buffer afterwards. Null bytes clear the
        // icon whatever the size says.
        if (bytes)
            found.icon.assign(bytes, bytes + size);
        else
            found.icon.clear();
    });
}

ai::Err PanelService::PanelSuite::GetUserData(ai::PanelRef panel, void** userData) const {
    return guarded([&] {
        void*& result = out(userData);
        // The pointer comes back exactly as given at creation and is never followed here; null is
        // a valid result.
        result = existing(p.panel(panel)).userData;
    });
}

ai::Err PanelService::PanelSuite::GetFlyoutMenu(ai::PanelRef panel, ai::FlyoutMenuRef* menu) const {
    return guarded([&] {
        ai::FlyoutMenuRef& result = out(menu);
        result = existing(p.panel(panel)).menu;
    });
}

ai::Err PanelService::FlyoutSuite::Create(ai::FlyoutMenuRef* menu) const {
    return guarded([&] {
        ai::FlyoutMenuRef& made = out(menu);
        // A new menu starts empty and without a procedure, so items and procedure can be set in
        // either order.
        made = p.menus_.add({});
    });
}

ai::Err PanelService::FlyoutSuite::AppendItem(ai::FlyoutMenuRef menu, ai::int32 itemId,
                                              const char* text) const {
    // Tested before the item is built, since a std::string must not be made from a null pointer.
    // Empty text is accepted.
    if (!text)
        return ai::kBadParameterErr;
    return p.append(menu, {itemId, text, false, true});
}

ai::Err PanelService::FlyoutSuite::AppendSeparator(ai::FlyoutMenuRef menu, ai::int32 itemId) const {
    // A separator counts as enabled, but its separator flag alone keeps it from being chosen.
    return p.append(menu, {itemId, "", true, true});
}

ai::Err PanelService::FlyoutSuite::EnableItem(ai::FlyoutMenuRef menu, ai::int32 itemId) const {
    return guarded([&] { p.existingItem(menu, itemId).enabled = true; });
}

ai::Err PanelService::FlyoutSuite::DisableItem(ai::FlyoutMenuRef menu, ai::int32 itemId) const {
    return guarded([&] { p.existingItem(menu, itemId).enabled = false; });
}

ai::Err PanelService::FlyoutSuite::GetItemText(ai::FlyoutMenuRef menu, ai::int32 itemId,
                                               std::string* text) const {
    return guarded([&] {
        std::string& result = out(text);
        result = p.existingItem(menu, itemId).text;
    });
}

ai::Err PanelService::FlyoutSuite::SetItemText(ai::FlyoutMenuRef menu, ai::int32 itemId,
                                               const char* text) const {
    return guarded([&] {
        require(text);
        FlyoutItem& i = p.existingItem(menu, itemId);
        // Separators keep their empty text; renaming one fails with its own error, distinct from
        // an unknown id.
        if (i.separator)
            throw ai::Error(ai::kWrongTypeErr);
        i.text = text;
    });
}

ai::Err PanelService::FlyoutSuite::SetFlyoutMenuProc(ai::FlyoutMenuRef menu,
                                                     ai::PanelFlyoutMenuProc proc) const {
    return guarded([&] {
        FlyoutMenu& m = existing(p.menus_.find(menu));
        // Installing one kind of procedure drops the other kind and its data. A null procedure
        // therefore leaves the menu with none.
        m.proc = proc;
        m.dataProc = nullptr;
        m.data = nullptr;
    });
}

ai::Err PanelService::FlyoutSuite::SetFlyoutMenuDataProc(ai::FlyoutMenuRef menu,
                                                         ai::PanelFlyoutMenuDataProc proc,
                                                         void* data) const {
    return guarded([&] {
        FlyoutMenu& m = existing(p.menus_.find(menu));
        m.proc = nullptr;
        m.dataProc = proc;
        // Data is kept only together with a procedure, so no stale pointer remains after a null
        // one is set.
        m.data = proc ? data : nullptr;
    });
}

} // namespace platform
