#pragma once
// Dialog windows and the application-level services around them: modal runs,
// the host application, the main screen.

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

// A window's delegate (named by the interface file; owned by the toolkit).
class WindowDelegate {
public:
    virtual ~WindowDelegate() = default;
    virtual void windowDidBecomeMain(Window& window) { (void)window; }
    virtual void windowDidResignMain(Window& window) { (void)window; }
    virtual void windowDidMove(Window& window) { (void)window; }
};

enum class ModalResponse {
    Stopped, // stopModal ended the run
    Aborted, // the events ran out (end of the script, application quitting)
};

class Application {
public:
    // Shows the window as key and main and takes events until stopModal is
    // called from one of them; runs nest, stopModal ends the innermost.
    virtual ModalResponse runModal(Window& window) = 0;
    // Ends the innermost modal run once the current event returns; nothing
    // outside a modal run.
    virtual void stopModal() = 0;
    // Brings the host application (its document window) to the front.
    virtual void activateHostApplication() = 0;
    // The main screen without the menu bar and dock, in screen coordinates.
    virtual Rect mainScreenVisibleFrame() const = 0;

protected:
    ~Application() = default;
};

} // namespace ui
