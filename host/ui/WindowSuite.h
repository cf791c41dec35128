#pragma once
// "Platform Window Suite" 1: interface files (the panel's content and the
// dialog windows), modal runs and the screen.
//
// The plug-in calls it on the main thread, from its message handlers and
// its callbacks. A loaded interface and every window and view it created
// are valid until unloadInterface(interface) returns; after that the
// pointers are stale and must not be used (the toolkit never calls the
// interface's callbacks again, so nothing of the plug-in sees them again
// either, unless it kept them itself).

#include "host/Types.h"
#include "host/ui/Geometry.h"
#include "host/ui/Interface.h"
#include "host/ui/Window.h"

#include <string>

namespace ui {

enum class ModalResponse {
    Stopped, // stopModal ended the run
    Aborted, // the events ran out (end of the script, application quitting)
};

struct WindowSuite {
    static constexpr const char* kName = "Platform Window Suite";
    static constexpr ai::int32 kVersion = 1;

    // Loads "NAME.json" of the plug-in's resources folder with `controller`
    // (Interface.h says in which order it is called). On failure (missing or
    // malformed file) nothing is created, *error says why and the result is
    // null. The controller must outlive the interface.
    virtual Interface* loadInterface(const std::string& name, Controller& controller,
                                     std::string* error) const = 0;
    // Forgets the interface's windows, views and the plug-in's callback
    // objects, and destroys what the toolkit made; the controller is not
    // called again and may then destroy what it created. The plug-in calls it
    // before it is unloaded. Null, or an interface already unloaded: nothing.
    virtual void unloadInterface(Interface* interface) const = 0;

    // Shows the window as key and main and takes events until stopModal is
    // called from one of them; runs nest, stopModal ends the innermost.
    virtual ModalResponse runModal(Window& window) const = 0;
    // Ends the innermost modal run once the current event returns; nothing
    // outside a modal run.
    virtual void stopModal() const = 0;
    // Brings the host application (its document window) to the front.
    virtual void activateHostApplication() const = 0;
    // The main screen without the menu bar and dock, in screen coordinates.
    virtual Rect mainScreenVisibleFrame() const = 0;

protected:
    ~WindowSuite() = default;
};

} // namespace ui
