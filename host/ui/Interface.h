#pragma once
// Interface files: the declarative description of the plug-in's panel
// content and dialog windows, loaded by name from its resources folder
// together with a controller object of the plug-in.
//
// Loading creates every window, view and control, creates the plug-in's
// behaviour objects by class name through the controller, binds each
// declared outlet (bindOutlet), and finally calls awakeFromLoad. Afterwards
// the controls send their actions to the controller by name. WindowSuite
// loads and unloads them.
//
// The callback rules, for the controller and for every callback object the
// plug-in hands the toolkit (DrawnView, SliderCell, TextCommandDelegate,
// WindowDelegate):
// - the plug-in creates it and destroys it, in its own module; the toolkit
//   holds plain pointers and forgets them in unloadInterface, so the
//   plug-in destroys them only after that has returned;
// - the toolkit calls it on the main thread only, never after
//   unloadInterface;
// - it does not throw. The toolkit catches whatever escapes anyway, reports
//   it as a warning of the host's journal and goes on as if the callback had
//   done nothing (a creator's answer counts as null, a query's as false).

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

// The plug-in's controller of one interface file. The plug-in creates it
// and keeps it alive from loadInterface until unloadInterface returns.
class Controller {
public:
    virtual void bindOutlet(const std::string& name, const Outlet& outlet) = 0;
    // A control's action, by the name the file gives it ("PANzoomCBP:").
    virtual void action(const std::string& name, Control& sender) = 0;

    // The plug-in's callback objects, by the class names of the file; null
    // for a class the plug-in does not have (the loader then uses a plain
    // view, slider, field or window and reports a warning). The controller
    // owns what it returns: the toolkit keeps a plain pointer, forgets it in
    // unloadInterface and never destroys it.
    virtual DrawnView* createView(const std::string& className) {
        (void)className;
        return nullptr;
    }
    virtual SliderCell* createSliderCell(const std::string& className) {
        (void)className;
        return nullptr;
    }
    // Asked once per class name and interface; shared by every field that names it.
    virtual TextCommandDelegate* createTextDelegate(const std::string& className) {
        (void)className;
        return nullptr;
    }
    virtual WindowDelegate* createWindowDelegate(const std::string& className) {
        (void)className;
        return nullptr;
    }

    // After every outlet is bound.
    virtual void awakeFromLoad() {}

protected:
    ~Controller() = default;
};

// Where a controller keeps the callback objects it creates: they are
// destroyed with it, in the plug-in's module (keep it as a member of the
// controller, or of something that outlives the interface).
class CallbackObjects {
public:
    // Keeps `object` and answers it, for returning from a create… function.
    template <class T> T* keep(std::unique_ptr<T> object) {
        T* kept = object.get();
        if (kept)
            objects_.emplace_back(std::move(object));
        return kept;
    }

private:
    std::vector<std::shared_ptr<void>> objects_;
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

} // namespace ui
