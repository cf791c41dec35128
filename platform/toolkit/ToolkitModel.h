#pragma once
// The toolkit model of the stand-in host: windows, views and controls as
// objects with state, the interface-file loader, images, cursors, the event
// queue and modal runs, and the desktop services. The plug-in reaches it
// through the window, drawing, cursor and desktop suites (host/ui/); the
// script player and the desktop front end drive it through the user
// gestures below and follow it through the change listener. The model does
// not know the document.
//
// Every call into the plug-in (controller, drawn views, slider cells,
// delegates) goes through callPlugin: what a callback throws becomes a
// warning of the journal, and the model goes on.

#include "host/ui/CursorSuite.h"
#include "host/ui/DesktopSuite.h"
#include "host/ui/DrawingSuite.h"
#include "host/ui/WindowSuite.h"
#include "platform/core/PluginCall.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RecordingDrawing.h"
#include "platform/toolkit/ToolkitWindow.h"
#include "platform/toolkit/Widget.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

class Clock;
class Journal;
class SuiteRegistry;
class LoadedInterface;

// An outlet the model does not have, or a gesture the control cannot take.
class ToolkitError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where a modal run takes its events: the script player (one line each) or
// the desktop. False when there are no more events.
class EventSource {
public:
    virtual ~EventSource() = default;
    virtual bool runNextEvent() = 0;
};

struct Change {
    enum class Kind {
        View,      // a view's state (value, flags, frame, focus, needs display)
        Window,    // a window's frame, title, visibility or order
        Cursor,    // the current cursor
        Structure, // views added or removed, interfaces loaded or unloaded
    };
    Kind kind;
    const Widget* view = nullptr;
    const ToolkitWindow* window = nullptr;
};

enum class MouseKind { Down, Dragged, Up, Moved, Entered, Exited };

class CursorObject final : public ui::Cursor {
public:
    CursorObject(std::string name, ui::Point hotSpot, std::unique_ptr<ImageData> image)
        : name_(std::move(name)), hotSpot_(hotSpot), image_(std::move(image)) {}
    const std::string& name() const override { return name_; }
    ui::Point hotSpot() const override { return hotSpot_; }
    const ImageData* image() const override { return image_.get(); }
    // The pixel under the hot spot in image coordinates (origin bottom left).
    ui::Point hotSpotPixel() const;

private:
    std::string name_;
    ui::Point hotSpot_;
    std::unique_ptr<ImageData> image_;
};

class ToolkitModel final {
public:
    // `resources`: the plug-in's resources folder (interface files, images).
    ToolkitModel(Journal& journal, const Clock& clock, std::filesystem::path resources);
    ~ToolkitModel();
    ToolkitModel(const ToolkitModel&) = delete;
    ToolkitModel& operator=(const ToolkitModel&) = delete;

    // The window, drawing, cursor and desktop suites, over this model.
    void registerInto(SuiteRegistry& registry) const;
    const ui::DrawingSuite& drawingSuite() const;
    const ui::CursorSuite& cursorSuite() const;

    // Runs a callback of the plug-in: `what` names the callback and `owner`
    // the outlet it serves, for the warning that reports an exception
    // escaping it. The model then goes on as if the callback had done nothing.
    template <class F> void callPlugin(const char* what, const std::string& owner, F&& f) {
        shielded(f, [&](const char* why) { pluginFault(what, owner, why); });
    }
    // The same for a callback that answers: `fallback` when it threw.
    template <class R, class F>
    R callPlugin(const char* what, const std::string& owner, R fallback, F&& f) {
        callPlugin(what, owner, [&] { fallback = f(); });
        return fallback;
    }

    // What the suites offer (host/ui/*Suite.h say what each does).
    ui::Interface* loadInterface(const std::string& name, ui::Controller& controller,
                                 std::string* error);
    void unloadInterface(ui::Interface* interface);
    ui::ModalResponse runModal(ui::Window& window);
    void stopModal();
    void activateHostApplication();
    ui::Rect mainScreenVisibleFrame() const { return screen_; }
    const ui::Image* imageNamed(const std::string& fileName);
    ImageData* createImage(ui::Size size);
    ui::Drawing& lockFocus(ui::Image& image);
    void unlockFocus(ui::Image& image);
    const CursorObject& createCursor(const ui::Image& image, ui::Point hotSpot,
                                     const std::string& name);
    const CursorObject& arrowCursor() { return arrow_; }
    const CursorObject& pointingHandCursor() { return hand_; }
    void setCursor(const ui::Cursor& cursor);
    const ui::Cursor& currentCursor() const { return *cursor_; }
    void playSound(const std::string& fileName);
    void openURL(const std::string& address);
    double currentTime() const;
    int currentModifierFlags() const { return modifiers_; }
    std::string toMacRoman(const std::string& utf8) const;
    std::string fromMacRoman(const std::string& macRoman) const;
    void postKeyPress(int keyCode);

    // --- For the host and the drivers ---

    // A plain view the model owns, e.g. a host panel's platform view, into
    // which a loaded root view is added; registered under `name` unless empty.
    Widget& createView(const std::string& name, const ui::Rect& frame);
    // Destroys every loaded interface (before the plug-in module is closed).
    void unloadAll();

    void setEventSource(EventSource* source) { source_ = source; }
    // Answers each posted key press (the host sends "AI Track Cursor").
    void setKeyPressHandler(std::function<void(int keyCode)> handler) {
        keyPressHandler_ = std::move(handler);
    }
    // Delivers the key presses posted so far (not those posted meanwhile).
    void processEvents();
    int pendingEvents() const { return static_cast<int>(keyPresses_.size()); }
    int modalDepth() const { return static_cast<int>(modalStops_.size()); }

    void setMainScreenVisibleFrame(const ui::Rect& frame) { screen_ = frame; }
    void setCurrentModifierFlags(int modifiers) { modifiers_ = modifiers; }
    int hostActivations() const { return hostActivations_; }
    void setChangeListener(std::function<void(const Change&)> listener) {
        listener_ = std::move(listener);
    }
    // Hears of resource files that are missing or broken (an interface file,
    // an image), by a line naming the file; the host tells the user.
    void setProblemHandler(std::function<void(const std::string&)> handler) {
        problemHandler_ = std::move(handler);
    }

    // Outlets: null, or ToolkitError from the references, when there is none.
    Widget* findView(const std::string& outlet) const;
    ToolkitWindow* findWindow(const std::string& outlet) const;
    Widget& view(const std::string& outlet) const;
    ToolkitWindow& window(const std::string& outlet) const;
    // Every window of the loaded interfaces, and the visible ones front to back.
    std::vector<ToolkitWindow*> windows() const;
    const std::vector<ToolkitWindow*>& windowOrder() const { return order_; }

    // --- User gestures (script commands, desktop input) ---
    // Each returns false, doing nothing, when the control is not shown or is
    // disabled; a gesture the control's kind cannot take raises ToolkitError.
    // Key presses posted during the gesture are delivered once it returns.

    // Types the text into a field, combo box, text view or slider and commits
    // it (the action, as Return does; a text view has none).
    bool enterText(Widget& control, const std::string& text);
    // Clicks a button: a two-state button's state flips, then the action.
    bool click(Widget& button, int modifiers = 0);
    // Chooses item `index` of a pop-up, combo box or matrix, then the action.
    // False for a disabled item or a separator; ToolkitError outside the list.
    bool choose(Widget& control, int index);
    // Moves a slider to `value` (clamped), then the action.
    bool slide(Widget& slider, double value);
    // Gives the field the focus if it lacks it, then the command to the
    // field's delegate; when the delegate does not take it, the field's own
    // handling: Tab and Shift-Tab move to the next or previous field of the
    // window or panel, the arrows move the caret to the start or end (with
    // Shift, extending the selection).
    bool keyCommand(Widget& field, ui::TextCommand command);
    // A mouse event on a program-drawn view. A press makes a view that
    // accepts first responder the focus. Entering and moving show the cursor
    // of the cursor rectangle under the point, leaving shows the arrow (for a
    // view with cursor rectangles); moved, entered and exited reach the view
    // only through a tracking area that asks for them.
    bool mouse(Widget& view, MouseKind kind, ui::Point location, int modifiers = 0);
    // The user drags a visible window's title bar until its bottom-left
    // corner is at `origin` (the window's delegate hears windowDidMove:).
    bool moveWindow(ToolkitWindow& window, ui::Point origin);
    // The user drags a visible window's bottom-right corner: the top-left
    // corner stays, the size becomes `size` (positive, at least 1 × 1).
    bool resizeWindow(ToolkitWindow& window, ui::Size size);
    // A key equivalent in a visible window: Return clicks the default button,
    // else the enabled button whose key equivalent and modifiers match.
    bool pressKey(ToolkitWindow& window, const std::string& key, int modifiers = 0);

    // --- Showing the state ---
    // `OUTLET texte="…" etat=N actif=0/1 cache=0/1 focus=0/1 infobulle="…" selection=N`,
    // with the fields that apply to the kind, strings escaped as the journal does.
    std::string describe(const Widget& view) const;
    // `fenetre OUTLET visible=0/1 x=… y=… l=… h=…`.
    std::string describe(const ToolkitWindow& window) const;
    // `curseur NAME`.
    std::string describeCursor() const;

    // Draws one view into `drawing` (its behaviour, or its slider cell's bar
    // and knob) in view coordinates, clears its needs-display flag and keeps
    // the operations as the view's last display.
    void draw(Widget& view, ui::Drawing& drawing);
    // `dessin OUTLET OPERATION …`, one line per operation of the view's last
    // display; a view that needs display (or was never displayed) is drawn
    // first. ToolkitError for a view that is neither drawn nor a cell slider.
    std::vector<std::string> describeDrawing(Widget& view);

    // --- For widgets and windows ---
    void viewChanged(const Widget& view);
    void windowChanged(const ToolkitWindow& window);
    void structureChanged();
    void problem(const std::string& line) const {
        if (problemHandler_)
            problemHandler_(line);
    }
    Widget* firstResponder(const Widget& root) const;
    void setFirstResponder(Widget& view);
    void clearFocusWithin(const Widget& view);
    // A view being destroyed: nothing may keep pointing at it.
    void forgetView(const Widget& view);
    // Whether the view tree of `root` receives the keyboard: the front window
    // for a window's tree, a host panel's tree while no dialog window is shown.
    bool isKeyRoot(const Widget& root) const;
    void orderFront(ToolkitWindow& window);
    void orderOut(ToolkitWindow& window);
    const std::filesystem::path& resources() const { return resources_; }
    // Registers the outlets of a loaded interface; ToolkitError for a name in use.
    void registerOutlet(Widget& view);
    void registerOutlet(ToolkitWindow& window);

private:
    struct Suites;

    template <class F> bool gesture(int modifiers, F&& f);
    friend class QuietScope;
    void notify(const Change& change);
    void pluginFault(const char* what, const std::string& owner, const std::string& why);
    void becameMain(ToolkitWindow* previous, ToolkitWindow* current);
    void forgetInterface(LoadedInterface& interface);
    ImageData& ownImage(const ui::Image& image) const;
    bool ownHandling(Widget& field, ui::TextCommand command);

    Journal& journal_;
    const Clock& clock_;
    std::filesystem::path resources_;
    std::unique_ptr<Suites> suites_;

    std::vector<std::unique_ptr<LoadedInterface>> interfaces_;
    std::vector<std::unique_ptr<Widget>> hostViews_;
    std::map<std::string, Widget*> views_;
    std::map<std::string, ToolkitWindow*> windowsByName_;
    std::vector<ToolkitWindow*> order_; // visible windows, front first
    std::map<const Widget*, Widget*> firstResponders_;

    std::map<std::string, std::unique_ptr<ImageData>> namedImages_;
    std::vector<std::unique_ptr<ImageData>> createdImages_;
    std::map<const ImageData*, std::unique_ptr<ImageCanvas>> canvases_;

    CursorObject arrow_{"fleche", {0, 0}, nullptr};
    CursorObject hand_{"main", {0, 0}, nullptr};
    std::vector<std::unique_ptr<CursorObject>> cursors_;
    const ui::Cursor* cursor_ = &arrow_;

    EventSource* source_ = nullptr;
    std::function<void(int)> keyPressHandler_;
    std::vector<int> keyPresses_;
    std::vector<bool> modalStops_; // one per running modal loop, innermost last
    int depth_ = 0;                // gestures under way in the current loop
    int quiet_ = 0;                // no change notices while an interface is read

    ui::Rect screen_{{0, 0}, {1440, 878}};
    int modifiers_ = 0;
    int hostActivations_ = 0;
    std::function<void(const Change&)> listener_;
    std::function<void(const std::string&)> problemHandler_;
};

} // namespace platform
