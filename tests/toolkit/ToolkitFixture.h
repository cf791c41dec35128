/*
 * Gives each toolkit test a model, a virtual clock, a journal and a temporary resources folder,
 * with a controller that notes everything it is told. load() writes the interface text to a file
 * and has the model read it; the model then asks the controller for behaviour objects by class
 * name, binds the outlets and wakes it. The controller owns the objects it makes, and they write
 * back into its lists, so lifetimes matter: the model goes first, then the objects, then the
 * lists. Tests set options before load() and read the lists afterwards.
 */
#pragma once
// A fresh toolkit model over a throw-away resources folder, and a controller
// that records what the loader and the controls tell it.

#include "platform/core/Clock.h"
#include "platform/core/Journal.h"
#include "platform/core/TemporaryFolder.h"
#include "platform/toolkit/ToolkitModel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace toolkit_test {

// Options of the test's drawn view, set before loading.
struct VueOptions {
    // Bit flags: a test that wants no move events assigns the first flag alone.
    int trackingOptions = ui::kTrackEnteredAndExited | ui::kTrackMouseMoved;
    // Not enough by itself: a rectangle is added only if the controller's vueCursor is set as
    // well.
    bool cursorRect = false;
    bool acceptsFirstResponder = false;
};

// Declared early because the view and the text delegate keep a reference to it. Their methods that
// reach into it are defined further down, once the class is complete.
class TestController;

// The plug-in's side of a drawn view: logs its events, draws one square.
class VueTest final : public ui::DrawnView {
public:
    // The options are copied, so changing the controller's vueOptions later has no effect on a
    // view already made.
    VueTest(TestController& controller, VueOptions options)
        : controller_(controller), options_(options) {}
    ~VueTest() override;

    void attached(ui::View& view) override {
        // A plain pointer to a view the model owns. This object can outlive that view once the
        // interface is unloaded, so it must not be followed after that.
        view_ = &view;
        view.addTrackingArea({view.bounds(), options_.trackingOptions});
    }
    void draw(const ui::Rect& dirty, ui::Drawing& d) override {
        d.setFillColor({1, 0, 0, 1});
        // The square is measured from the rectangle to redraw, not from the view's bounds, so a
        // partial redraw gives a different square.
        d.fill(ui::BezierPath::rect(dirty.insetBy(2, 2)));
    }
    void mouseDown(const ui::MouseEvent& e) override { log("down", e); }
    void mouseUp(const ui::MouseEvent& e) override { log("up", e); }
    void mouseDragged(const ui::MouseEvent& e) override { log("dragged", e); }
    void mouseMoved(const ui::MouseEvent& e) override { log("moved", e); }
    void mouseEntered(const ui::MouseEvent& e) override { log("entered", e); }
    void mouseExited(const ui::MouseEvent& e) override { log("exited", e); }
    bool acceptsFirstResponder() const override { return options_.acceptsFirstResponder; }
    void resetCursorRects(ui::View& view) override;

    ui::View* view_ = nullptr;
    // One line per event: name, x, y and modifiers, as in "entered 5 5 0".
    std::vector<std::string> events;

private:
    void log(const char* what, const ui::MouseEvent& e) {
        // The casts drop the fraction, so a press at 5.9 is logged as 5.
        events.push_back(std::string(what) + " " + std::to_string(int(e.location.x)) + " " +
                         std::to_string(int(e.location.y)) + " " + std::to_string(e.modifiers));
    }

    TestController& controller_;
    VueOptions options_;
};

class CelluleTest final : public ui::SliderCell {
public:
    // Bar and knob use different drawing calls, so they can be told apart in a recording. Neither
    // sets a colour; they use the one in force.
    void drawBar(const ui::Rect& bar, ui::Drawing& d) override { d.fillRects({bar}); }
    void drawKnob(const ui::Rect& knob, ui::Drawing& d) override {
        d.fill(ui::BezierPath::oval(knob));
    }
};

// Takes the commands of `consumed`, and logs every command it hears.
class DelegueTest final : public ui::TextCommandDelegate {
public:
    explicit DelegueTest(TestController& controller) : controller_(controller) {}
    bool doCommand(ui::Control& field, ui::TextCommand command) override;

private:
    TestController& controller_;
};

class DelegueFenetre final : public ui::WindowDelegate {
public:
    // Takes the log by reference, so the list must outlive the delegate. All window delegates
    // write to one list, in the order of the calls, and the window's name tells them apart.
    explicit DelegueFenetre(std::vector<std::string>& log) : log_(log) {}
    void windowDidBecomeMain(ui::Window& w) override { log_.push_back("main " + w.name()); }
    void windowDidResignMain(ui::Window& w) override { log_.push_back("resign " + w.name()); }
    void windowDidMove(ui::Window& w) override { log_.push_back("moved " + w.name()); }

private:
    std::vector<std::string>& log_;
};

// Plays the plug-in's part: it answers each creation request with an object it owns, or null for a
// name it does not know, and records the requests, bindings and actions for the tests to compare.
class TestController final : public ui::Controller {
public:
    void bindOutlet(const std::string& name, const ui::Outlet& outlet) override {
        // Binding a name again replaces its entry here, while `order` keeps both.
        outlets[name] = outlet;
        order.push_back(name);
    }
    void action(const std::string& name, ui::Control& sender) override {
        // Logged before the handler runs, so an action started from inside the handler comes after
        // the one that caused it.
        actions.push_back(name + " " + sender.name());
        // Calling an empty std::function throws, and many tests set no handler.
        if (onAction)
            onAction(name, sender);
    }
    ui::DrawnView* createView(const std::string& className) override {
        // Noted before the name is checked, so refused names appear in the list too.
        created.push_back(className);
        if (className != "VueTest")
            return nullptr;
        // `kept` holds the ownership; `vues` only lists plain pointers so that tests can reach the
        // views by index.
        return vues.emplace_back(kept.keep(std::make_unique<VueTest>(*this, vueOptions)));
    }
    ui::SliderCell* createSliderCell(const std::string& className) override {
        created.push_back(className);
        return className == "CelluleTest" ? kept.keep(std::make_unique<CelluleTest>()) : nullptr;
    }
    ui::TextCommandDelegate* createTextDelegate(const std::string& name) override {
        created.push_back(name);
        return name == "DelegueTest" ? kept.keep(std::make_unique<DelegueTest>(*this)) : nullptr;
    }
    ui::WindowDelegate* createWindowDelegate(const std::string& name) override {
        created.push_back(name);
        // All window delegates share windowLog, which is declared before `kept` and so is
        // destroyed after them.
        return name == "DelegueFenetre" ? kept.keep(std::make_unique<DelegueFenetre>(windowLog))
                                        : nullptr;
    }
    // Goes into the same list as the outlets, which lets a test check that waking comes last.
    void awakeFromLoad() override { order.push_back("awake"); }

    // An unknown name throws from at(). A known outlet that is not a control has a null pointer
    // here, so ask only for controls.
    ui::Control& control(const std::string& name) { return *outlets.at(name).control; }
    ui::Window& window(const std::string& name) { return *outlets.at(name).window; }

    // The pointers inside are the loader's and are not cleared when the interface is unloaded;
    // they must not be followed after that.
    std::map<std::string, ui::Outlet> outlets;
    std::vector<std::string> order;
    std::vector<std::string> actions;
    std::vector<std::string> created;
    std::function<void(const std::string&, ui::Control&)> onAction;
    VueOptions vueOptions;
    std::vector<VueTest*> vues;
    int vuesDestroyed = 0;
    ui::Cursor const* vueCursor = nullptr;
    // Empty at first, so every command is logged and declined until a test adds some.
    std::set<ui::TextCommand> consumed;
    std::vector<std::string> commands;
    std::vector<std::string> windowLog;
    ui::CallbackObjects kept; // last: the objects may log into the members above
};

inline VueTest::~VueTest() {
    ++controller_.vuesDestroyed;
}

inline void VueTest::resetCursorRects(ui::View& view) {
    // Reads the bounds at each call, so a rebuild after a resize covers the new size.
    if (options_.cursorRect && controller_.vueCursor)
        view.addCursorRect(view.bounds(), *controller_.vueCursor);
}

inline bool DelegueTest::doCommand(ui::Control& field, ui::TextCommand command) {
    // Logged whether or not the command is then taken; it is written as its number, after the
    // field's name.
    controller_.commands.push_back(field.name() + " " + std::to_string(int(command)));
    return controller_.consumed.contains(command);
}

// The interface most tests load: a panel with one control of each kind that
// matters and two dialog windows.
inline const char* kInterface = R"({
  "panel": {"outlet": "PANvue", "frame": [0, 0, 240, 175], "views": [
    {"kind": "textField", "outlet": "PANzone", "frame": [10, 10, 60, 20], "text": "12 pt",
     "action": "PANzoneCBP:", "delegate": "DelegueTest", "tooltip": "Zone"},
    {"kind": "textField", "outlet": "PANautre", "frame": [80, 10, 60, 20], "text": "7",
     "delegate": "DelegueTest"},
    {"kind": "twoStateButton", "outlet": "PANbascule", "title": "Son", "action": "PANbasculeCBP:"},
    {"kind": "popUpButton", "outlet": "PANliste", "action": "PANlisteCBP:", "selected": 0,
     "items": ["Gris", {"title": "RVB", "tag": 1}, {"separator": true},
               {"title": "CMJN", "tag": 2, "enabled": false}]},
    {"kind": "comboBox", "outlet": "PANcombo", "action": "PANcomboCBP:", "items": ["Un", "Deux"]},
    {"kind": "matrix", "outlet": "PANmatrice", "items": ["Traits", "Fonds", "Texte"], "selected": 0},
    {"kind": "label", "outlet": "PANlabel", "text": "1/13"},
    {"kind": "view", "outlet": "PANdessin", "class": "VueTest", "frame": [0, 100, 21, 21]},
    {"kind": "slider", "outlet": "PANglissiere", "cell": "CelluleTest", "frame": [0, 0, 160, 10],
     "min": 0, "max": 255, "value": 51, "knob": 10, "action": "PANglissiereCBP:"}
  ]},
  "windows": [
    {"outlet": "COUdialogue", "title": "Couleurs", "frame": [100, 200, 258, 213],
     "delegate": "DelegueFenetre", "defaultButton": "COUokBT", "views": [
       {"kind": "textField", "outlet": "COUzone", "action": "COUzone:"},
       {"kind": "button", "outlet": "COUokBT", "title": "OK", "action": "COUok:"},
       {"kind": "button", "outlet": "COUannulerBT", "title": "Annuler", "action": "COUannuler:",
        "keyEquivalent": "\u001b"}]},
    {"outlet": "PREdialogue", "frame": [0, 0, 393, 354], "delegate": "DelegueFenetre",
     "defaultButton": "PREokBT", "views": [
       {"kind": "button", "outlet": "PREokBT", "title": "OK", "action": "PREok:"}]}
  ]
})";

class ToolkitTest : public ::testing::Test {
protected:
    ToolkitTest() {
        // Done in the constructor's body, when all members exist, including those declared after
        // model_.
        model_ = std::make_unique<platform::ToolkitModel>(journal_, clock_, resources_);
    }
    // The controller is declared after the model and would be destroyed before it, leaving the
    // model with pointers to deleted delegates and views. Resetting here ends the model first.
    ~ToolkitTest() override { model_.reset(); }

    void write(const std::string& fileName, const std::string& content) {
        // Binary mode keeps line ends as given, which the PNG signature depends on. The stream is
        // a temporary, closed at the end of the statement, so the file is complete before anything
        // reads it.
        std::ofstream(resources_ / fileName, std::ios::binary) << content;
    }

    // Loads `content` as the interface "Essai" into the test controller.
    ui::Interface* load(const std::string& content = kInterface) {
        // Each call overwrites the same file, so a test can load a second text after the first.
        write("Essai.json", content);
        std::string error;
        ui::Interface* loaded = model_->loadInterface("Essai", controller_, &error);
        // Records the failure but still returns null, as ASSERT is not possible in a function with
        // a result; callers that use the pointer assert it themselves.
        EXPECT_NE(loaded, nullptr) << error;
        return loaded;
    }

    platform::Widget& view(const std::string& outlet) { return model_->view(outlet); }
    platform::ToolkitWindow& window(const std::string& outlet) { return model_->window(outlet); }

    // Must stay above resources_, which is initialised from its path.
    platform::TemporaryFolder folder_{"ovrettes-toolkit"};
    std::filesystem::path resources_ = folder_.path();
    platform::Journal journal_;
    platform::VirtualClock clock_;
    std::unique_ptr<platform::ToolkitModel> model_;
    TestController controller_;
};

} // namespace toolkit_test
