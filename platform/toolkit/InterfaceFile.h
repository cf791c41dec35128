#pragma once
// A loaded interface file: the objects it declared, owned until unloading,
// and the JSON reader that builds them. The format is described in
// resources/interface-format.md.

#include "host/ui/Interface.h"
#include "platform/toolkit/ToolkitWindow.h"
#include "platform/toolkit/Widget.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class ToolkitModel;

class LoadedInterface final : public ui::Interface {
public:
    Widget* rootView() const override { return root_; }
    const std::vector<ui::Window*>& windows() const override { return windowList_; }
    const std::vector<std::string>& warnings() const override { return warnings_; }

    const std::vector<std::unique_ptr<Widget>>& views() const { return views_; }
    const std::vector<std::unique_ptr<ToolkitWindow>>& ownedWindows() const { return windows_; }

private:
    friend class InterfaceReader;

    Widget* root_ = nullptr;
    std::vector<ui::Window*> windowList_;
    std::vector<std::string> warnings_;
    // Windows own their content views; every other view is owned here.
    std::vector<std::unique_ptr<ToolkitWindow>> windows_;
    std::vector<std::unique_ptr<Widget>> views_;
    // The plug-in's, one per class name.
    std::map<std::string, ui::TextCommandDelegate*> textDelegates_;

    // What the second step of loading does, in file order.
    struct PendingView {
        Widget* view;
        std::string viewClass, cellClass, delegateClass;
    };
    struct PendingWindow {
        ToolkitWindow* window;
        std::string delegateClass;
        bool visible;
    };
    struct Binding {
        std::string name;
        ui::Outlet outlet;
    };
    std::vector<PendingView> pendingViews_;
    std::vector<PendingWindow> pendingWindows_;
    std::vector<Binding> bindings_;

    friend void bringToLife(ToolkitModel&, ui::Controller&, LoadedInterface&);
};

// Reads the file and builds the interface without calling the controller;
// throws ToolkitError naming the file and the place of the fault.
std::unique_ptr<LoadedInterface> readInterface(ToolkitModel& model, ui::Controller& controller,
                                               const std::filesystem::path& file);
// The same over the file's text; messages name `fileName`.
std::unique_ptr<LoadedInterface> readInterfaceText(ToolkitModel& model, ui::Controller& controller,
                                                   std::string_view text,
                                                   const std::string& fileName);

// Creates the behaviour objects through the controller, registers the
// outlets with the model, binds them and wakes the controller.
void bringToLife(ToolkitModel& model, ui::Controller& controller, LoadedInterface& interface);

} // namespace platform
