#pragma once
// "AI Panel Flyout Menu Suite" 1001: the menu a panel opens from its corner.
//
// Items are known by the identifier the plug-in gives each (unique in the
// menu) and are shown in the order they were appended. When the user
// chooses an enabled item that is not a separator, the host calls the
// menu's callback directly with the panel and the item's identifier.
//
// Every call on a menu the host does not know fails with kNoSuchObjectErr,
// on an identifier the menu lacks with kNotFoundErr.

#include "host/Handles.h"
#include "host/Types.h"

#include <string>

namespace ai {

using PanelFlyoutMenuProc = void (*)(PanelRef panel, int32 itemId);
// The same with the value given when it was installed, so that a plug-in
// finds its own object without keeping it in a global.
using PanelFlyoutMenuDataProc = void (*)(PanelRef panel, int32 itemId, void* data);

struct PanelFlyoutMenuSuite {
    static constexpr const char* kName = "AI Panel Flyout Menu Suite";
    static constexpr int32 kVersion = 1001;

    virtual Err Create(FlyoutMenuRef* menu) const = 0;
    // A new enabled item with `text` (UTF-8). kBadParameterErr for an
    // identifier already in the menu or a null text.
    virtual Err AppendItem(FlyoutMenuRef menu, int32 itemId, const char* text) const = 0;
    // A separator line, which has an identifier like any item and no text.
    virtual Err AppendSeparator(FlyoutMenuRef menu, int32 itemId) const = 0;
    virtual Err EnableItem(FlyoutMenuRef menu, int32 itemId) const = 0;
    virtual Err DisableItem(FlyoutMenuRef menu, int32 itemId) const = 0;
    // A separator's text is empty and cannot be set (kWrongTypeErr).
    virtual Err GetItemText(FlyoutMenuRef menu, int32 itemId, std::string* text) const = 0;
    virtual Err SetItemText(FlyoutMenuRef menu, int32 itemId, const char* text) const = 0;
    // Replaces the callback; null removes it (choosing an item then does nothing).
    virtual Err SetFlyoutMenuProc(FlyoutMenuRef menu, PanelFlyoutMenuProc proc) const = 0;
    // Replaces the callback by one that also receives `data`; null removes it.
    virtual Err SetFlyoutMenuDataProc(FlyoutMenuRef menu, PanelFlyoutMenuDataProc proc,
                                      void* data) const = 0;

protected:
    ~PanelFlyoutMenuSuite() = default;
};

} // namespace ai
