/*
 * Turns host messages, control actions, text commands, view events and fly-out choices into
 * warnings, and answers some of them by driving the host further: a modal run, a posted key, a
 * sound. PluginEssaiMain hands its messages to an Essai, whose startup acquires the suites first,
 * because logging already goes through one of them, then registers the tool, menus, notifiers and
 * panel. The interface is loaded later, on the application-started notice, with Essai as its
 * controller; VueEssai and DelegueEssai hold a reference back to Essai and log through it.
 * writeInterface must put the interface file in place before that notice arrives.
 */
#include "PluginEssai.h"

#include "host/DebugSuite.h"
#include "host/MenuSuite.h"
#include "host/NotifierSuite.h"
#include "host/PanelFlyoutMenuSuite.h"
#include "host/PanelSuite.h"
#include "host/ToolSuite.h"
#include "host/ui/CursorSuite.h"
#include "host/ui/DesktopSuite.h"
#include "host/ui/DrawingSuite.h"
#include "host/ui/WindowSuite.h"
#include "platform/core/Journal.h"
#include "tests/support/PluginDeTest.h"

#include <charconv>
#include <fstream>
#include <memory>
#include <string>

namespace script_test {

namespace {

constexpr const char* kInterface = R"({
  "panel": {"outlet": "PANessai", "frame": [0, 0, 240, 175], "views": [
    {"kind": "textField", "outlet": "PANzone", "frame": [10, 10, 60, 20], "action": "PANzoneCBP:",
     "delegate": "DelegueEssai", "tooltip": "Zone \"essai\""},
    {"kind": "textField", "outlet": "PANautre", "frame": [80, 10, 60, 20],
     "delegate": "DelegueEssai"},
    {"kind": "button", "outlet": "PANbouton", "title": "Bouton", "action": "PANboutonCBP:"},
    {"kind": "twoStateButton", "outlet": "PANbascule", "title": "Bascule",
     "action": "PANbasculeCBP:"},
    {"kind": "button", "outlet": "PANcache", "title": "Caché", "hidden": true,
     "action": "PANcacheCBP:"},
    {"kind": "button", "outlet": "PANinactif", "title": "Inactif", "enabled": false,
     "action": "PANinactifCBP:"},
    {"kind": "popUpButton", "outlet": "PANliste", "action": "PANlisteCBP:", "selected": 0,
     "items": ["Gris", "RVB", {"separator": true}, {"title": "CMJN", "enabled": false}]},
    {"kind": "label", "outlet": "PANtitre", "text": "Essai"},
    {"outlet": "PANdessin", "class": "VueEssai", "frame": [0, 100, 21, 21]}
  ]},
  "windows": [
    {"outlet": "ESSdialogue", "title": "Essai", "frame": [100, 200, 258, 213],
     "defaultButton": "ESSokBT", "views": [
       {"kind": "textField", "outlet": "ESSzone", "action": "ESSzoneCBP:"},
       {"kind": "button", "outlet": "ESSokBT", "title": "OK", "action": "ESSok:"},
       {"kind": "button", "outlet": "ESSannulerBT", "title": "Annuler", "action": "ESSannuler:",
        "keyEquivalent": "\u001b"}]}
  ]
})";

// Both texts serve twice: as the title given to AddMenuItem and as what menuChosen compares with
// the text read back from the chosen item.
constexpr const char* kModalItem = "Essai modal…";
constexpr const char* kKeyItem = "Poster une touche";

using test_support::is;
using test_support::kInfoVars;
using test_support::modifierText;

// std::to_chars gives the shortest text that reads back as the same double, whatever the locale:
// 10.0 becomes "10" and 0.5 becomes "0.5". It writes no terminating zero, so the end of the string
// comes from `ptr`. The shortest form of a double fits well within 32 characters.
std::string number(double value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Declared ahead because the view and the delegate hold an Essai&; their methods that call into it
// are defined after the class is complete.
class Essai;

// Logs the events of the panel's drawn view.
class VueEssai final : public ui::DrawnView {
public:
    explicit VueEssai(Essai& essai) : essai_(essai) {}
    // Keeps the view's name for the log lines, since log receives just the event. The tracking
    // area covers the bounds as they are at this moment and asks for enter, exit and move events.
    void attached(ui::View& view) override {
        name_ = view.name();
        view.addTrackingArea({view.bounds(), ui::kTrackEnteredAndExited | ui::kTrackMouseMoved |
                                                 ui::kTrackActiveAlways});
    }
    // A little of everything `montrer dessin` prints.
    void draw(const ui::Rect& bounds, ui::Drawing& d) override {
        d.setAntialiasing(false);
        d.setFillColor(ui::Color::gray(0.4));
        d.fill(ui::BezierPath::rect(bounds));
        // The components cover awkward numbers for a printer: five decimals, a negative zero, a
        // whole number and a half.
        d.setStrokeColor({0.12345, -0.0, 1, 0.5});
        ui::BezierPath path;
        path.moveTo({2, 1});
        // 55.0 / 3 is 18.333… with no finite decimal form, so the printed path shows how such
        // coordinates are rounded.
        path.lineTo({19, 55.0 / 3});
        path.curveTo({5, 6}, {1, 2}, {3, 4});
        path.close();
        path.lineWidth = 1.5;
        path.lineCap = ui::LineCap::Round;
        d.stroke(path);
        // About 2.826, so the second rectangle starts at about 14.826, exactly where the first one
        // ends.
        constexpr double w = 130.0 / 46;
        d.fillRects({ui::makeRect(12, 2, w, 4), ui::makeRect(12 + w, 2, w, 4)});
        // The translation sits between save and restore with nothing drawn under it, so it leaves
        // no offset behind.
        d.saveGraphicsState();
        d.translate(-3, 0.5);
        d.restoreGraphicsState();
    }
    void mouseDown(const ui::MouseEvent& e) override { log("appuyer", e); }
    void mouseUp(const ui::MouseEvent& e) override { log("relacher", e); }
    void mouseDragged(const ui::MouseEvent& e) override { log("glisser", e); }
    void mouseMoved(const ui::MouseEvent& e) override { log("survoler", e); }
    void mouseEntered(const ui::MouseEvent& e) override { log("entrer", e); }
    void mouseExited(const ui::MouseEvent& e) override { log("sortir", e); }

private:
    void log(const char* what, const ui::MouseEvent& e);
    Essai& essai_;
    std::string name_;
};

// Takes Up and Down, leaves the rest to the field.
class DelegueEssai final : public ui::TextCommandDelegate {
public:
    explicit DelegueEssai(Essai& essai) : essai_(essai) {}
    // Returning true claims the command; false leaves it to the field's own handling.
    bool doCommand(ui::Control& field, ui::TextCommand command) override;

private:
    Essai& essai_;
};

class Essai final : public ui::Controller {
public:
    Essai(ai::PluginRef self, ai::BasicSuite* basic) : self_(self), basic_(basic) {}

    ai::Err startup() {
        // The suites must be in place before the first log call, which dereferences debug_. A
        // failure therefore returns its code without logging anything.
        if (ai::Err e = test_support::acquireAll(basic_, std::tie(debug_, tools_, menus_,
                                                                  notifiers_, panels_, flyouts_,
                                                                  window_, cursor_, desktop_)))
            return e;
        log("Startup");
        ai::ToolRecord record;
        record.title = "Outil Essai";
        // Asks for the cursor-tracking messages that message() uses to fill the Info values.
        record.options = ai::kToolWantsToTrackCursorOption;
        if (ai::Err e = tools_->AddTool(self_, "Essai", record, &tool_))
            return e;
        tools_->SetToolInfoVars(tool_, kInfoVars);

        ai::MenuGroup window = nullptr;
        menus_->GetMenuGroupByName(ai::kWindowMenuGroup, &window);
        // One variable receives the three handles in turn, so after the last AddMenuItem it holds
        // "Inactif", the item that SetItemEnabled then disables. Inserting another item between
        // those two calls would disable the wrong one. The other handles aren't kept, as
        // menuChosen tells items apart by their text.
        ai::MenuItemHandle item = nullptr;
        menus_->AddMenuItem(self_, "Modal", window, kModalItem, 0, &item);
        menus_->AddMenuItem(self_, "Touche", window, kKeyItem, 0, &item);
        menus_->AddMenuItem(self_, "Inactif", window, "Inactif", 0, &item);
        menus_->SetItemEnabled(item, false);

        for (const char* type :
             {ai::kAIApplicationStartedNotifier, ai::kAIApplicationShutdownNotifier,
              ai::kAIUIBrightnessChangedNotifier}) {
            ai::NotifierHandle n = nullptr;
            notifiers_->AddNotifier(self_, "Essai", type, &n);
        }

        // The numbers are the item identifiers that come back in flyoutItem, where 4 and 5 have an
        // effect. The separator uses up number 2, so the items on either side are 1 and 3.
        flyouts_->Create(&flyout_);
        flyouts_->AppendItem(flyout_, 1, "Premier");
        flyouts_->AppendSeparator(flyout_, 2);
        flyouts_->AppendItem(flyout_, 3, "Inactif");
        flyouts_->DisableItem(flyout_, 3);
        flyouts_->AppendItem(flyout_, 4, "Son");
        flyouts_->AppendItem(flyout_, 5, "Adresse");
        // Registers the object itself as the callback's data, so it must outlive the use of this
        // menu.
        flyouts_->SetFlyoutMenuDataProc(flyout_, &Essai::flyoutChosen, this);
        return panels_->Create(self_, "PanneauEssai", "Essai", {240, 175}, flyout_, this, &panel_);
    }

    void shutdown() {
        log("Shutdown");
        if (interface_)
            window_->unloadInterface(interface_);
        // Cleared so that a second shutdown wouldn't unload the same interface again.
        interface_ = nullptr;
    }

    // The caller string decides what `message` points to, so each cast must stay inside the branch
    // that has checked its caller. Branches log before acting, which puts a message's own line
    // ahead of the lines its effects produce.
    ai::Err message(const char* caller, const char* selector, void* message) {
        if (is(caller, ai::kCallerAINotify)) {
            const auto* m = static_cast<ai::NotifierMessage*>(message);
            // A null type is logged as an empty text, because building a std::string from a null
            // pointer is undefined.
            log(std::string("AI Notify ") + (m->type ? m->type : ""));
            if (is(m->type, ai::kAIApplicationStartedNotifier))
                return started();
            return ai::kNoErr;
        }
        if (is(caller, ai::kCallerAIMenu)) {
            const auto* m = static_cast<ai::MenuMessage*>(message);
            std::string text;
            menus_->GetItemText(m->menuItem, &text);
            log(std::string(selector) + " " + text);
            // Other menu selectors are logged too, but just this one runs the item's effect.
            if (is(selector, ai::kSelectorAIGoMenuItem))
                menuChosen(text);
            return ai::kNoErr;
        }
        if (is(caller, ai::kCallerAITool)) {
            const auto* m = static_cast<ai::ToolMessage*>(message);
            log(std::string(selector) + " " + number(m->cursor.h) + " " + number(m->cursor.v) +
                " " + modifierText(m->modifiers) + " " + number(m->time));
            if (is(selector, ai::kSelectorAITrackToolCursor)) {
                // The values follow the order h, v, text. With the cursor at 10, 20 they are 10,
                // 20 and `sur "essai"`, whose quotes exercise the escaping of printed text.
                const ai::ToolInfoValue values[] = {
                    {m->cursor.h, {}}, {m->cursor.v, {}}, {0, "sur \"essai\""}};
                tools_->SetToolInfoVarValues(kInfoVars, values);
            }
            if (is(selector, ai::kSelectorAISelectTool))
                cursor_->setCursor(cursor_->pointingHandCursor());
            return ai::kNoErr;
        }
        log(std::string("? ") + caller + " " + selector);
        // The unknown caller has been logged with a leading "?", and the host is told that the
        // message was not handled.
        return ai::kUnhandledMsgErr;
    }

    // Of all the outlets just the dialog is kept. menuChosen and action dereference dialog_, so
    // this binding has to happen before the modal item or the dialog's buttons are used.
    void bindOutlet(const std::string& name, const ui::Outlet& outlet) override {
        if (name == "ESSdialogue")
            dialog_ = outlet.window;
    }
    void action(const std::string& name, ui::Control& sender) override {
        // Quoting the value keeps one action on one journal line even if the field holds quotes or
        // line breaks.
        log("action " + name + " " + sender.name() + " " +
            platform::Journal::quote(sender.stringValue()));
        if (name == "PANzoneCBP:")
            desktop_->postKeyPress(36);
        // Both buttons end the run in the same way: the window is hidden, then the run is stopped,
        // which lets runModal return to menuChosen and log how it ended.
        if (name == "ESSok:" || name == "ESSannuler:") {
            dialog_->orderOut();
            window_->stopModal();
        }
    }
    // kept_ takes ownership and the caller gets a plain pointer, so the view lives as long as
    // kept_ holds it. An unknown class name gives null.
    ui::DrawnView* createView(const std::string& className) override {
        return className == "VueEssai" ? kept_.keep(std::make_unique<VueEssai>(*this)) : nullptr;
    }
    ui::TextCommandDelegate* createTextDelegate(const std::string& name) override {
        return name == "DelegueEssai" ? kept_.keep(std::make_unique<DelegueEssai>(*this)) : nullptr;
    }

    void log(const std::string& text) const { debug_->Warning(text.c_str()); }

private:
    // Runs on the application-started notice, after startup has created panel_. A failed load logs
    // the reader's error text and returns kNotFoundErr, leaving the panel unshown.
    ai::Err started() {
        std::string error;
        interface_ = window_->loadInterface("Essai", *this, &error);
        if (!interface_) {
            log("interface: " + error);
            return ai::kNotFoundErr;
        }
        ai::PanelPlatformView view = nullptr;
        panels_->GetPlatformView(panel_, &view);
        // The panel's platform view is an opaque handle that stands for a ui::View here, hence the
        // cast. The interface's root view becomes its child before the panel is shown.
        if (view && interface_->rootView())
            static_cast<ui::View*>(view)->addSubview(*interface_->rootView());
        return panels_->Show(panel_, true);
    }

    void menuChosen(const std::string& text) {
        if (text == kKeyItem)
            desktop_->postKeyPress(36);
        if (text == kModalItem) {
            // Doesn't return until the run has ended, so lines logged by the dialog's actions come
            // before "modal arrete" or "modal interrompu".
            const ui::ModalResponse response = window_->runModal(*dialog_);
            log(response == ui::ModalResponse::Stopped ? "modal arrete" : "modal interrompu");
        }
    }

    // Static because the host takes a plain function; the object comes back through `data`.
    static void flyoutChosen(ai::PanelRef panel, ai::int32 item, void* data);
    void flyoutItem(ai::int32 item) {
        log("volet " + std::to_string(item));
        if (item == 4)
            desktop_->playSound("Pop.aiff");
        if (item == 5)
            desktop_->openURL("https://example.org/?q=\"a b\"");
    }

    ai::PluginRef self_;
    ai::BasicSuite* basic_ = nullptr;
    const ai::DebugSuite* debug_ = nullptr;
    const ai::ToolSuite* tools_ = nullptr;
    const ai::MenuSuite* menus_ = nullptr;
    const ai::NotifierSuite* notifiers_ = nullptr;
    const ai::PanelSuite* panels_ = nullptr;
    const ai::PanelFlyoutMenuSuite* flyouts_ = nullptr;
    const ui::WindowSuite* window_ = nullptr;
    const ui::CursorSuite* cursor_ = nullptr;
    const ui::DesktopSuite* desktop_ = nullptr;
    // Owns the views and delegates made for the interface, which refer back to this object.
    ui::CallbackObjects kept_;
    ai::ToolHandle tool_ = nullptr;
    ai::FlyoutMenuRef flyout_ = nullptr;
    ai::PanelRef panel_ = nullptr;
    ui::Interface* interface_ = nullptr;
    ui::Window* dialog_ = nullptr;
};

void Essai::flyoutChosen(ai::PanelRef panel, ai::int32 item, void* data) {
    auto* essai = static_cast<Essai*>(data);
    // A choice made for another panel is dropped without a log line.
    if (panel == essai->panel_)
        essai->flyoutItem(item);
}

void VueEssai::log(const char* what, const ui::MouseEvent& e) {
    essai_.log("vue " + name_ + " " + what + " " + number(e.location.x) + " " +
               number(e.location.y) + " " + modifierText(e.modifiers));
}

bool DelegueEssai::doCommand(ui::Control& field, ui::TextCommand command) {
    if (command != ui::TextCommand::MoveUp && command != ui::TextCommand::MoveDown)
        return false;
    // Logs the enumerator's number, so reordering ui::TextCommand would change the expected
    // journal lines.
    essai_.log("touche " + field.name() + " " + std::to_string(static_cast<int>(command)));
    return true;
}

} // namespace

// A message before the startup is a bad parameter.
ai::Err PluginEssaiMain(const char* caller, const char* selector, void* message) {
    return test_support::dispatch<Essai>(caller, selector, message, ai::kBadParameterErr);
}

void writeInterface(const std::filesystem::path& folder) {
    // The temporary stream is closed at the end of the statement, so the file is complete on
    // return. Binary mode keeps the line ends as they are in the literal.
    std::ofstream(folder / "Essai.json", std::ios::binary) << kInterface;
}

std::string logged(const std::string& text) {
    // Uses the journal's own quoting, so an expected text with quotes or backslashes is escaped as
    // the real line is.
    return "avertissement " + platform::Journal::quote(text);
}

} // namespace script_test
