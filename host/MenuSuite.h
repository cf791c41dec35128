#pragma once
// "AI Menu Suite" 1010: items in the host's menus.
//
// Items live in menu groups. The host's own groups exist from the start
// (kAboutMenuGroup, kWindowMenuGroup, kToolPalettesMenuGroup …); a plug-in
// makes a group of its own as the submenu of one of its items, and plug-ins
// of one family share a group by finding it by name. Group names are unique.
// A chosen item reaches its plug-in as "AI Menu"/"AI Go" with the item's
// handle; an item added with kMenuItemWantsUpdateOption also receives
// "AI Menu"/"AI Update" each time the host is about to show its menu.
//
// Every call on a handle the host does not know fails with kNoSuchObjectErr.

#include "host/Handles.h"
#include "host/Types.h"

#include <string>

namespace ai {

inline constexpr const char* kAboutMenuGroup = "About"; // the About-plug-ins menu
inline constexpr const char* kWindowMenuGroup = "Window";
inline constexpr const char* kToolPalettesMenuGroup = "Tool Palettes"; // in the Window menu
inline constexpr const char* kHelpMenuGroup = "Help";

// Options of AddMenuItem.
inline constexpr int32 kMenuItemWantsUpdateOption = 1;

struct MenuSuite {
    static constexpr const char* kName = "AI Menu Suite";
    static constexpr int32 kVersion = 1010;

    // Adds an item with `text` (UTF-8) at the end of `group`, owned by `plugin`
    // under the key `name`; it starts enabled and unchecked. kBadParameterErr
    // for a null plug-in, name or text, or an empty text.
    virtual Err AddMenuItem(PluginRef plugin, const char* name, MenuGroup group, const char* text,
                            int32 options, MenuItemHandle* item) const = 0;
    // Makes the group `name` the submenu of `item`; the item then opens it
    // instead of being chosen. `options` is kept for future use. kBadParameterErr
    // when a group of that name exists or the item already has a submenu.
    virtual Err AddMenuGroupAsSubMenu(const char* name, int32 options, MenuItemHandle item,
                                      MenuGroup* group) const = 0;

    // kNotFoundErr, with a null *group, when no group has that name.
    virtual Err GetMenuGroupByName(const char* name, MenuGroup* group) const = 0;
    // Groups in creation order, the host's own first; kBadParameterErr for an
    // index outside 0 … count−1.
    virtual Err CountMenuGroups(int32* count) const = 0;
    virtual Err GetNthMenuGroup(int32 index, MenuGroup* group) const = 0;
    virtual Err GetMenuGroupName(MenuGroup group, std::string* name) const = 0;

    virtual Err GetItemText(MenuItemHandle item, std::string* text) const = 0;
    // kBadParameterErr for a null or empty text.
    virtual Err SetItemText(MenuItemHandle item, const char* text) const = 0;
    // A disabled item is shown greyed and cannot be chosen.
    virtual Err SetItemEnabled(MenuItemHandle item, bool enabled) const = 0;
    // A checked item shows a check mark.
    virtual Err SetItemChecked(MenuItemHandle item, bool checked) const = 0;

protected:
    ~MenuSuite() = default;
};

} // namespace ai
