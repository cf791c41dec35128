#pragma once
// Views: rectangles of a window or panel that hold controls or draw
// themselves. A program-drawn view is a toolkit view driven by a behaviour
// object the plug-in supplies (DrawnView), created by class name when the
// interface file is loaded. A host panel's platform view is a View too: the
// plug-in adds the loaded interface's root view into it.

#include "host/ui/Cursor.h"
#include "host/ui/Drawing.h"
#include "host/ui/Geometry.h"

#include <string>

namespace ui {

class Window;

// Modifier flags of toolkit events; the same bits as the tool messages' modifiers.
inline constexpr int kCommandKey = 0x0100;
inline constexpr int kShiftKey = 0x0200;
inline constexpr int kOptionKey = 0x0800;
inline constexpr int kControlKey = 0x1000;

// What a tracking area reports, as bits.
inline constexpr int kTrackEnteredAndExited = 1;
inline constexpr int kTrackMouseMoved = 2;
inline constexpr int kTrackActiveAlways = 4;  // else only while the view's window is key
inline constexpr int kTrackInVisibleRect = 8; // the area follows the view's bounds

struct TrackingArea {
    Rect rect; // view coordinates; ignored with kTrackInVisibleRect
    int options = 0;
};

class View {
public:
    // The outlet name the interface file gives it; empty when it has none.
    virtual const std::string& name() const = 0;

    // In the superview's coordinates (a window's content view: {0, 0, size}).
    virtual Rect frame() const = 0;
    virtual void setFrame(const Rect& frame) = 0;
    // {0, 0, frame size}.
    virtual Rect bounds() const = 0;

    virtual bool isHidden() const = 0;
    virtual void setHidden(bool hidden) = 0;
    virtual const std::string& toolTip() const = 0;
    virtual void setToolTip(const std::string& text) = 0;

    // The view is drawn again at the next display pass.
    virtual bool needsDisplay() const = 0;
    virtual void setNeedsDisplay(bool needed = true) = 0;

    // Moves `view` under this one, as its last subview; it keeps its frame.
    virtual void addSubview(View& view) = 0;
    virtual void removeFromSuperview() = 0;
    virtual View* superview() const = 0;
    // The dialog window it belongs to; null in a host panel.
    virtual Window* window() const = 0;

    // Whether it has the keyboard focus (the first responder of the key window or panel).
    virtual bool hasFocus() const = 0;

    virtual void addTrackingArea(const TrackingArea& area) = 0;
    virtual void removeAllTrackingAreas() = 0;
    // Cursor rectangles are rebuilt by the toolkit, which clears them and asks
    // the behaviour's resetCursorRects when the view is created or resized.
    // While the pointer moves inside one, its cursor is shown; leaving the
    // view shows the arrow.
    virtual void addCursorRect(const Rect& rect, const Cursor& cursor) = 0;

protected:
    ~View() = default;
};

struct MouseEvent {
    Point location;    // view coordinates
    int modifiers = 0; // k…Key bits
};

// The plug-in's half of a program-drawn view, made by the controller
// (createView), which owns it and destroys it after unloadInterface. The
// toolkit calls it on the main thread, from attached until the interface is
// unloaded; none of it throws (Interface.h). The View it is handed is valid
// as long as the interface.
class DrawnView {
public:
    virtual ~DrawnView() = default;

    // Once, when the view exists with its frame (the place to add tracking areas).
    virtual void attached(View& view) { (void)view; }
    // Draws the part `dirty` of the view, in view coordinates.
    virtual void draw(const Rect& dirty, Drawing& drawing) = 0;

    virtual void mouseDown(const MouseEvent& event) { (void)event; }
    virtual void mouseUp(const MouseEvent& event) { (void)event; }
    virtual void mouseDragged(const MouseEvent& event) { (void)event; }
    // Moved, entered and exited come only through tracking areas that ask for them.
    virtual void mouseMoved(const MouseEvent& event) { (void)event; }
    virtual void mouseEntered(const MouseEvent& event) { (void)event; }
    virtual void mouseExited(const MouseEvent& event) { (void)event; }

    // A view that accepts becomes the first responder when pressed.
    virtual bool acceptsFirstResponder() const { return false; }
    virtual void resetCursorRects(View& view) { (void)view; }
};

} // namespace ui
