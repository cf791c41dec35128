#pragma once
// Interface files: the declarative description of the plug-in's panel
// content and dialog windows, loaded by name from its resources folder
// together with a controller object of the plug-in.
//
// Loading creates every window, view and control, creates the plug-in's
// behaviour objects by class name through the controller, binds each
// declared outlet (bindOutlet), and finally calls awakeFromLoad. Afterwards
// the controls send their actions to the controller by name.

#include "host/ui/Control.h"
#include "host/ui/View.h"
#include "host/ui/Window.h"

#include <memory>
#include <string>
#include <vector>

namespace ui {

// What an outlet name refers to: a window, or a view (with `control` set
// when the view is a control).
struct Outlet {
    Window* window = nullptr;
    View* view = nullptr;
    Control* control = nullptr;
};

class Controller {
public:
    virtual void bindOutlet(const std::string& name, const Outlet& outlet) = 0;
    // A control's action, by the name the file gives it ("PANzoomCBP:").
    virtual void action(const std::string& name, Control& sender) = 0;

    // The plug-in's behaviour objects, by the class names of the file; null
    // for a class the plug-in does not have (the loader then uses a plain
    // view, slider, field or window and reports a warning).
    virtual std::unique_ptr<DrawnView> createView(const std::string& className) {
        (void)className;
        return nullptr;
    }
    virtual std::unique_ptr<SliderCell> createSliderCell(const std::string& className) {
        (void)className;
        return nullptr;
    }
    // One instance per class name and interface, shared by every field that names it.
    virtual std::unique_ptr<TextCommandDelegate> createTextDelegate(const std::string& className) {
        (void)className;
        return nullptr;
    }
    virtual std::unique_ptr<WindowDelegate> createWindowDelegate(const std::string& className) {
        (void)className;
        return nullptr;
    }

    // After every outlet is bound.
    virtual void awakeFromLoad() {}

protected:
    ~Controller() = default;
};

// A loaded interface. Its objects live until unloadInterface.
class Interface {
public:
    // The panel content the file declares; null when it declares none.
    virtual View* rootView() const = 0;
    virtual const std::vector<Window*>& windows() const = 0;
    // Classes the controller did not create, and the like; empty when all went well.
    virtual const std::vector<std::string>& warnings() const = 0;

protected:
    ~Interface() = default;
};

class InterfaceLoader {
public:
    // Loads "NAME.json" of the resources folder. On failure (missing or
    // malformed file) nothing is created, *error says why and the result is null.
    virtual Interface* loadInterface(const std::string& name, Controller& controller,
                                     std::string* error) = 0;
    // Destroys the interface's windows, views and behaviour objects; the
    // plug-in calls it before it is unloaded. The controller is not called again.
    virtual void unloadInterface(Interface* interface) = 0;

protected:
    ~InterfaceLoader() = default;
};

} // namespace ui
