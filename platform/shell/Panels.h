#pragma once
// The plug-ins' floating panels and their fly-out menus. Serves the
// "AI Panel" and "AI Panel Flyout Menu" suites; the host's drivers show,
// hide and resize panels as the user does and choose fly-out items.
//
// A panel's content view belongs to the interface toolkit, which this layer
// does not know: the composition gives each new panel its view through the
// view maker and the shell keeps it as an opaque handle.

#include "host/PanelFlyoutMenuSuite.h"
#include "host/PanelSuite.h"
#include "platform/core/SuiteRegistry.h"
#include "platform/shell/HandleTable.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

struct FlyoutItem {
    ai::int32 id = 0;
    std::string text; // empty for a separator
    bool separator = false;
    bool enabled = true;
};

struct FlyoutMenu {
    std::vector<FlyoutItem> items; // in menu order
    ai::PanelFlyoutMenuProc proc = nullptr;
    ai::PanelFlyoutMenuDataProc dataProc = nullptr; // installed instead of proc, with data
    void* data = nullptr;
};

struct Panel {
    ai::PluginRef plugin = nullptr;
    std::string id;
    std::string title;
    ai::PanelSize size;
    bool shown = false;
    ai::Point position; // top left of the floating window, screen points
    ai::FlyoutMenuRef menu = nullptr;
    void* userData = nullptr;
    std::vector<ai::uint8> icon; // PNG bytes, empty for none
    ai::PanelPlatformView view = nullptr;
};

class PanelService {
public:
    // Makes the content view of a panel being created; null for none.
    using ViewMaker = std::function<ai::PanelPlatformView(ai::PanelRef, const Panel&)>;

    PanelService() = default;
    PanelService(const PanelService&) = delete;
    PanelService& operator=(const PanelService&) = delete;

    void registerInto(SuiteRegistry& registry) const;
    void setViewMaker(ViewMaker maker) { makeView_ = std::move(maker); }
    // Hears what a fly-out menu procedure threw (the host writes it to its journal).
    void setFaultReporter(std::function<void(const std::string&)> report) {
        reportFault_ = std::move(report);
    }

    std::vector<ai::PanelRef> panels() const { return panels_.handles(); }
    const Panel* panel(ai::PanelRef panel) const { return panels_.find(panel); }
    ai::PanelRef find(const std::string& id) const;
    ai::Err setShown(ai::PanelRef panel, bool shown);
    ai::Err setSize(ai::PanelRef panel, const ai::PanelSize& size);

    const FlyoutMenu* flyout(ai::FlyoutMenuRef menu) const { return menus_.find(menu); }
    // The item of the panel's fly-out menu; null when none.
    const FlyoutItem* flyoutItem(ai::PanelRef panel, ai::int32 id) const;
    // Calls the menu's callback with the panel and the item, as the user's
    // choice does. kNotFoundErr for an item the panel's menu lacks,
    // kBadParameterErr for a disabled item or a separator.
    ai::Err chooseFlyoutItem(ai::PanelRef panel, ai::int32 id);

private:
    struct PanelSuite final : ai::PanelSuite {
        explicit PanelSuite(PanelService& p) : p(p) {}
        ai::Err Create(ai::PluginRef plugin, const char* id, const char* title,
                       const ai::PanelSize& size, ai::FlyoutMenuRef menu, void* userData,
                       ai::PanelRef* panel) const override;
        ai::Err Show(ai::PanelRef panel, bool show) const override;
        ai::Err IsShown(ai::PanelRef panel, bool* shown) const override;
        ai::Err GetSize(ai::PanelRef panel, ai::PanelSize* size) const override;
        ai::Err SetSize(ai::PanelRef panel, const ai::PanelSize& size) const override;
        ai::Err SetFloatingPosition(ai::PanelRef panel, const ai::Point& topLeft) const override;
        ai::Err GetPlatformView(ai::PanelRef panel, ai::PanelPlatformView* view) const override;
        ai::Err SetIcon(ai::PanelRef panel, const ai::uint8* bytes, ai::int32 size) const override;
        ai::Err GetUserData(ai::PanelRef panel, void** userData) const override;
        ai::Err GetFlyoutMenu(ai::PanelRef panel, ai::FlyoutMenuRef* menu) const override;
        PanelService& p;
    };
    struct FlyoutSuite final : ai::PanelFlyoutMenuSuite {
        explicit FlyoutSuite(PanelService& p) : p(p) {}
        ai::Err Create(ai::FlyoutMenuRef* menu) const override;
        ai::Err AppendItem(ai::FlyoutMenuRef menu, ai::int32 itemId,
                           const char* text) const override;
        ai::Err AppendSeparator(ai::FlyoutMenuRef menu, ai::int32 itemId) const override;
        ai::Err EnableItem(ai::FlyoutMenuRef menu, ai::int32 itemId) const override;
        ai::Err DisableItem(ai::FlyoutMenuRef menu, ai::int32 itemId) const override;
        ai::Err GetItemText(ai::FlyoutMenuRef menu, ai::int32 itemId,
                            std::string* text) const override;
        ai::Err SetItemText(ai::FlyoutMenuRef menu, ai::int32 itemId,
                            const char* text) const override;
        ai::Err SetFlyoutMenuProc(ai::FlyoutMenuRef menu,
                                  ai::PanelFlyoutMenuProc proc) const override;
        ai::Err SetFlyoutMenuDataProc(ai::FlyoutMenuRef menu, ai::PanelFlyoutMenuDataProc proc,
                                      void* data) const override;
        PanelService& p;
    };

    // The item of a menu; throws ai::Error kNoSuchObjectErr for an unknown
    // menu, kNotFoundErr for an unknown item.
    FlyoutItem& existingItem(ai::FlyoutMenuRef menu, ai::int32 id);
    ai::Err append(ai::FlyoutMenuRef menu, FlyoutItem item);

    HandleTable<ai::PanelRef, Panel> panels_;
    HandleTable<ai::FlyoutMenuRef, FlyoutMenu> menus_;
    ViewMaker makeView_;
    std::function<void(const std::string&)> reportFault_;
    PanelSuite panelSuite_{*this};
    FlyoutSuite flyoutSuite_{*this};
};

} // namespace platform
