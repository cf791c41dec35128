#pragma once
// "AI Panel Suite" 1001: floating panels of the host's window system, each
// with a fly-out menu (PanelFlyoutMenuSuite) and a content view of the
// interface toolkit into which the plug-in puts its controls.
//
// Every call on a handle the host does not know fails with kNoSuchObjectErr.

#include "host/Handles.h"
#include "host/Types.h"

namespace ai {

// The panel's content view, a view of the interface toolkit. The host layer
// does not say which type: the plug-in casts it to the toolkit's view.
using PanelPlatformView = void*;

// Size of the panel's content, in screen points.
struct PanelSize {
    int32 width = 0;
    int32 height = 0;
    friend bool operator==(const PanelSize&, const PanelSize&) = default;
};

struct PanelSuite {
    static constexpr const char* kName = "AI Panel Suite";
    static constexpr int32 kVersion = 1001;

    // A new hidden panel. `id` names it uniquely, `title` (UTF-8) heads its
    // window, `menu` is its fly-out menu (null for none) and `userData` is
    // kept for GetUserData. kBadParameterErr for a null plug-in, an empty or
    // already used id, or a negative size; kNoSuchObjectErr for an unknown menu.
    virtual Err Create(PluginRef plugin, const char* id, const char* title, const PanelSize& size,
                       FlyoutMenuRef menu, void* userData, PanelRef* panel) const = 0;

    virtual Err Show(PanelRef panel, bool show) const = 0;
    virtual Err IsShown(PanelRef panel, bool* shown) const = 0;
    virtual Err GetSize(PanelRef panel, PanelSize* size) const = 0;
    // kBadParameterErr for a negative width or height.
    virtual Err SetSize(PanelRef panel, const PanelSize& size) const = 0;
    // Where the panel's window stands when it floats: its top-left corner in
    // screen points (origin top left of the main screen, v downwards). A new
    // panel floats at (0, 0).
    virtual Err SetFloatingPosition(PanelRef panel, const Point& topLeft) const = 0;

    // The content view; kNotFoundErr, with a null *view, when the host runs
    // without an interface toolkit.
    virtual Err GetPlatformView(PanelRef panel, PanelPlatformView* view) const = 0;
    // The image shown when the panel is collapsed to an icon: the bytes of a
    // PNG file, copied. A null or empty image removes the icon.
    virtual Err SetIcon(PanelRef panel, const uint8* bytes, int32 size) const = 0;
    virtual Err GetUserData(PanelRef panel, void** userData) const = 0;
    virtual Err GetFlyoutMenu(PanelRef panel, FlyoutMenuRef* menu) const = 0;

protected:
    ~PanelSuite() = default;
};

} // namespace ai
