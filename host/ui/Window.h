#pragma once
// Dialog windows, as an interface file declares them (WindowSuite loads
// them and runs them modally). A window is valid until its interface is
// unloaded.

#include "host/ui/Control.h"
#include "host/ui/Geometry.h"
#include "host/ui/View.h"

#include <string>

namespace ui {

class Window {
public:
    virtual const std::string& name() const = 0; // outlet name

    // Screen coordinates of the whole window. Moving it tells the delegate.
    virtual Rect frame() const = 0;
    virtual void setFrame(const Rect& frame, bool animate) = 0;
    virtual View& contentView() = 0;

    virtual const std::string& title() const = 0;
    virtual void setTitle(const std::string& title) = 0;

    virtual bool isVisible() const = 0;
    virtual bool isKeyWindow() const = 0;
    virtual bool isMainWindow() const = 0;
    // Shows it in front of every window and makes it the key and main window.
    virtual void makeKeyAndOrderFront() = 0;
    // Hides it; the window behind it, if any, becomes key and main.
    virtual void orderOut() = 0;

    // The button Return clicks; null for none.
    virtual void setDefaultButton(Control* button) = 0;
    virtual Control* defaultButton() const = 0;

protected:
    ~Window() = default;
};

// A window's delegate, named by the interface file and made by the
// controller (createWindowDelegate), which owns it. The toolkit calls it
// after the change, on the main thread, until the interface is unloaded;
// it does not throw (Interface.h).
class WindowDelegate {
public:
    virtual ~WindowDelegate() = default;
    virtual void windowDidBecomeMain(Window& window) { (void)window; }
    virtual void windowDidResignMain(Window& window) { (void)window; }
    virtual void windowDidMove(Window& window) { (void)window; }
};

} // namespace ui
