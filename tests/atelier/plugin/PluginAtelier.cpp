/*
 * A small plug-in for the desktop tests, which draws numbered labels and logs what reaches it so
 * that tests can follow events. Host messages enter through PluginAtelierMain and are dispatched
 * to an Essai. Startup acquires the suites and registers a tool, an annotator, a menu item and a
 * notifier; the panel, its interface and the cursors wait for the application-started notice.
 * Panel controls do not redraw art themselves: they store a width, raise a flag and post a key
 * press, and the next cursor-tracking message restyles the last label.
 */
#include "tests/atelier/plugin/PluginAtelier.h"

#include "host/AnnotatorDrawerSuite.h"
#include "host/AnnotatorSuite.h"
#include "host/ArtSuite.h"
#include "host/DebugSuite.h"
#include "host/DocumentViewSuite.h"
#include "host/MenuSuite.h"
#include "host/NotifierSuite.h"
#include "host/PanelFlyoutMenuSuite.h"
#include "host/PanelSuite.h"
#include "host/PathStyleSuite.h"
#include "host/PathSuite.h"
#include "host/TextEngineSuites.h"
#include "host/TextFrameSuite.h"
#include "host/ToolSuite.h"
#include "host/TransformArtSuite.h"
#include "host/ui/CursorSuite.h"
#include "host/ui/DesktopSuite.h"
#include "host/ui/DrawingSuite.h"
#include "host/ui/WindowSuite.h"
#include "tests/support/PluginDeTest.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace atelier_test {

namespace {

// The host's function tables, null until start() acquires them.
struct Suites {
    const ai::ToolSuite* tool = nullptr;
    const ai::ArtSuite* art = nullptr;
    const ai::PathSuite* path = nullptr;
    const ai::PathStyleSuite* style = nullptr;
    const ai::TextFrameSuite* textFrame = nullptr;
    const ai::TextRangeSuite* textRange = nullptr;
    const ai::TransformArtSuite* transform = nullptr;
    const ai::AnnotatorSuite* annotator = nullptr;
    const ai::AnnotatorDrawerSuite* drawer = nullptr;
    const ai::DocumentViewSuite* view = nullptr;
    const ai::MenuSuite* menu = nullptr;
    const ai::PanelSuite* panel = nullptr;
    const ai::PanelFlyoutMenuSuite* flyout = nullptr;
    const ai::NotifierSuite* notifier = nullptr;
    const ai::DebugSuite* debug = nullptr;
    const ui::WindowSuite* window = nullptr;
    const ui::DrawingSuite* drawing = nullptr;
    const ui::CursorSuite* cursor = nullptr;
    const ui::DesktopSuite* desktop = nullptr;

    // A tuple of references to the fields, not copies: acquireAll fills the pointers through it
    // and releaseAll gets the same list. A new suite must be added here as well as above, or it
    // stays null.
    auto all() {
        return std::tie(tool, art, path, style, textFrame, textRange, transform, annotator, drawer,
                        view, menu, panel, flyout, notifier, debug, window, drawing, cursor,
                        desktop);
    }
};

using test_support::is;
using test_support::kInfoVars;

// %g drops trailing zeros and keeps six significant digits: 3.0 gives "3" and 2.5 gives "2.5". The
// field's text and the log lines both use it.
std::string number(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

// The anchor and both handles coincide, so the sides that meet here are straight.
ai::PathSegment corner(ai::RealPoint p) {
    return {p, p, p, true};
}

// Declared early because the classes below hold a reference to it; those of their methods that
// call it are defined after its class.
class Essai;

// Arrow keys typed in the width field change the number in it.
class Delegue final : public ui::TextCommandDelegate {
public:
    explicit Delegue(Essai& essai) : essai_(essai) {}
    bool doCommand(ui::Control& field, ui::TextCommand command) override;

private:
    Essai& essai_;
};

// A drawn view that shows whether it is pressed. attached() must come first: drawing and the mouse
// methods use view_ without testing it.
class Vue final : public ui::DrawnView {
public:
    explicit Vue(Essai& essai) : essai_(essai) {}
    void attached(ui::View& view) override {
        view_ = &view;
        view.addTrackingArea({view.bounds(), ui::kTrackEnteredAndExited | ui::kTrackMouseMoved |
                                                 ui::kTrackInVisibleRect});
    }
    void draw(const ui::Rect&, ui::Drawing& d) override {
        // Red while pressed, blue otherwise.
        d.setFillColor(pressed_ ? ui::Color{0.9, 0.3, 0.2, 1} : ui::Color{0.2, 0.5, 0.9, 1});
        d.fill(ui::BezierPath::oval(view_->bounds().insetBy(3, 3)));
        // A stroke straddles its path, so an inset of 1 with a width of 2 keeps it inside the
        // bounds. In a view of 32 by 32 it covers the outer 2 units, and the oval begins at 3.
        ui::BezierPath ring = ui::BezierPath::rect(view_->bounds().insetBy(1, 1));
        ring.lineWidth = 2;
        d.setStrokeColor({0.2, 0.2, 0.2, 1});
        d.stroke(ring);
    }
    void mouseDown(const ui::MouseEvent& e) override;
    void mouseUp(const ui::MouseEvent& e) override;
    void resetCursorRects(ui::View& view) override;

private:
    Essai& essai_;
    ui::View* view_ = nullptr;
    bool pressed_ = false;
};

class Cellule final : public ui::SliderCell {
public:
    void drawBar(const ui::Rect& bar, ui::Drawing& d) override {
        d.setFillColor({0.75, 0.75, 0.75, 1});
        // Insets a third of the height above and below, which leaves the middle third: a bar 12
        // high is drawn 4 high.
        d.fill(ui::BezierPath::rect(bar.insetBy(0, bar.size.height / 3)));
    }
    void drawKnob(const ui::Rect& knob, ui::Drawing& d) override {
        d.setFillColor({0.3, 0.3, 0.3, 1});
        d.fill(ui::BezierPath::oval(knob));
    }
};

class Essai final : public ui::Controller {
public:
    Essai(ai::PluginRef self, ai::BasicSuite* basic) : self_(self), basic_(basic) {}

    ai::Err startup();
    void shutdown();
    ai::Err message(const char* caller, const char* selector, void* message);

    // ui::Controller
    void bindOutlet(const std::string& name, const ui::Outlet& outlet) override {
        // Called as the interface loads. The names are those of the "outlet" entries in
        // writeInterface(), and a name bound twice keeps the last outlet.
        outlets_[name] = outlet;
    }
    void action(const std::string& name, ui::Control& sender) override;
    // This and the two methods below match the class, cell and delegate names in the interface's
    // JSON; another name gets null. kept_ takes the new object and hands back a plain pointer.
    ui::DrawnView* createView(const std::string& className) override {
        return className == "VueEssai" ? kept_.keep(std::make_unique<Vue>(*this)) : nullptr;
    }
    ui::SliderCell* createSliderCell(const std::string& className) override {
        return className == "CelluleEssai" ? kept_.keep(std::make_unique<Cellule>()) : nullptr;
    }
    ui::TextCommandDelegate* createTextDelegate(const std::string& name) override {
        return name == "DelegueEssai" ? kept_.keep(std::make_unique<Delegue>(*this)) : nullptr;
    }

    // Tests the suite first, so that logging does nothing when the debug suite was not acquired.
    void log(const std::string& text) const {
        if (s_.debug)
            s_.debug->Warning(text.c_str());
    }
    const ui::Cursor* handCursor() const { return hand_; }
    // The width shown in the field, applied to the next drawing.
    void setWidth(double width, ui::Control& field) {
        // A negative width becomes 0, and the field is rewritten to show the value in force: -6
        // shows "0 pt". The unit does no harm when the text is read again, as atof stops at the
        // end of the number.
        width_ = width < 0 ? 0 : width;
        field.setStringValue(number(width_) + " pt");
        nudge();
    }
    double width() const { return width_; }

private:
    ai::Err start();
    ai::Err started();
    void flyout(ai::int32 item);
    // Art is not touched here. The flag waits for track(), so several changes before the next
    // tracking message end in a single restyle with the latest width.
    void nudge() {
        redraw_ = true;
        s_.desktop->postKeyPress(63);
    }
    void runDialog();

    void press(ai::RealPoint at);
    void drag(ai::RealPoint at);
    void track(const ai::ToolMessage& m);
    void restyle();
    void invalidateAround(ai::RealPoint at);
    void annotate(ai::AnnotatorDrawer drawer);
    ai::PathStyle style(bool filled) const;

    ai::PluginRef self_;
    ai::BasicSuite* basic_;
    Suites s_;
    ai::ToolHandle tool_ = nullptr;
    ai::AnnotatorHandle annotator_ = nullptr;
    // Kept so that message() can tell the application-started notice from other notices.
    ai::NotifierHandle startedNotifier_ = nullptr;
    ai::MenuItemHandle modalItem_ = nullptr;
    ai::PanelRef panel_ = nullptr;
    ai::FlyoutMenuRef menu_ = nullptr;
    ui::Interface* interface_ = nullptr;
    std::map<std::string, ui::Outlet> outlets_;
    // Holds the views, cells and delegates created for the interface, which must last as long as
    // the interface uses them.
    ui::CallbackObjects kept_;
    const ui::Cursor* cursor_ = nullptr;
    const ui::Cursor* hand_ = nullptr;

    // Read by style() at each press and each restyle.
    double width_ = 1;
    bool redraw_ = false;
    // Goes up with each label and never down, so a label removed by undo does not free its number.
    int labels_ = 0;
    // True from a successful press until the mouse is released; drag() ignores anything outside
    // that span.
    bool inLabel_ = false;
    // The last label's art. The handles are kept after the gesture so that restyle() can reach it,
    // and the group is tested with ValidArt before such use, as undo may have removed it.
    ai::ArtHandle group_ = nullptr, leader_ = nullptr, frame_ = nullptr, text_ = nullptr;
    ai::RealPoint tip_;
    // In document coordinates, and meaningful only once cursorKnown_ is true.
    ai::RealPoint cursor_at_;
    bool cursorKnown_ = false;
};

bool Delegue::doCommand(ui::Control& field, ui::TextCommand command) {
    double step = 0;
    switch (command) {
    case ui::TextCommand::MoveUp:
        step = 1;
        break;
    case ui::TextCommand::MoveDown:
        step = -1;
        break;
    case ui::TextCommand::MoveUpAndModifySelection:
        step = 10;
        break;
    case ui::TextCommand::MoveDownAndModifySelection:
        step = -10;
        break;
    default:
        // False leaves the command to the field.
        return false; // Tab and Shift-Tab: the field's own handling
    }
    // Steps from the number shown in the field, not from width_, so text not yet committed counts.
    // "1 pt" with MoveUp becomes "2 pt"; "4 pt" with a step of -10 becomes "0 pt", as setWidth()
    // stops at zero.
    essai_.setWidth(std::atof(field.stringValue().c_str()) + step, field);
    essai_.log("touche " + field.name() + " " + number(step));
    return true;
}

void Vue::mouseDown(const ui::MouseEvent& e) {
    pressed_ = true;
    // Asks for a repaint, as the colour depends on the flag just changed.
    view_->setNeedsDisplay();
    essai_.log("vue appuyer " + number(e.location.x) + " " + number(e.location.y) + " " +
               std::to_string(e.modifiers));
}

void Vue::mouseUp(const ui::MouseEvent&) {
    pressed_ = false;
    view_->setNeedsDisplay();
    essai_.log("vue relacher");
}

void Vue::resetCursorRects(ui::View& view) {
    // The hand is null until started() has fetched it; no cursor is set before then.
    if (const ui::Cursor* hand = essai_.handCursor())
        view.addCursorRect(view.bounds(), *hand);
}

// A failed start releases what it acquired.
ai::Err Essai::startup() {
    // shutdown() has to cope with a start that stopped halfway: interface_ is still null at this
    // point, so it goes straight to releasing the suites.
    const ai::Err e = start();
    if (e != ai::kNoErr)
        shutdown();
    return e;
}

ai::Err Essai::start() {
    // Must come first, since everything below calls through the suites.
    if (ai::Err e = test_support::acquireAll(basic_, s_.all()); e != ai::kNoErr)
        return e;
    ai::ToolRecord record;
    record.title = kToolTitle;
    record.tooltip = "Outil d'essai";
    // Asks for the cursor-tracking messages that track() depends on; pending restyles are done
    // there too.
    record.options = ai::kToolWantsToTrackCursorOption;
    ai::check(s_.tool->AddTool(self_, "essai", record, &tool_));
    ai::check(s_.tool->SetToolInfoVars(tool_, kInfoVars));
    ai::check(s_.annotator->AddAnnotator(self_, "EssaiAnno", &annotator_));
    ai::MenuGroup window = nullptr;
    ai::check(s_.menu->GetMenuGroupByName(ai::kWindowMenuGroup, &window));
    ai::check(s_.menu->AddMenuItem(self_, "modal", window, "Essai modal\u2026", 0, &modalItem_));
    // The handle stored here is what leads message() to call started().
    ai::check(s_.notifier->AddNotifier(self_, "Essai", ai::kAIApplicationStartedNotifier,
                                       &startedNotifier_));
    return ai::kNoErr;
}

ai::Err Essai::started() {
    // The menu is built before the panel, because the panel's Create takes it. Items 1 and 3 are
    // the numbers that flyout() tests; 2 is the separator.
    ai::check(s_.flyout->Create(&menu_));
    ai::check(s_.flyout->AppendItem(menu_, 1, "\u00c9paisseur 3"));
    ai::check(s_.flyout->AppendSeparator(menu_, 2));
    ai::check(s_.flyout->AppendItem(menu_, 3, "Dialogue\u2026"));
    // A lambda without captures can serve as a plain callback; the object travels in the data
    // argument.
    ai::check(s_.flyout->SetFlyoutMenuDataProc(
        menu_,
        [](ai::PanelRef, ai::int32 item, void* data) { static_cast<Essai*>(data)->flyout(item); },
        this));
    // The size equals the "panel" frame in writeInterface(), 220 by 150. Change the two together.
    ai::check(s_.panel->Create(self_, kPanelId, "Essai", {220, 150}, menu_, this, &panel_));
    ai::check(s_.panel->SetFloatingPosition(panel_, {40, 60}));
    ai::check(s_.panel->Show(panel_, true));

    // The tool's cursor: a dark square with a light centre.
    ui::Image* picture = s_.drawing->createImage({16, 16});
    // Without a picture cursor_ stays null, and track() then leaves the cursor alone.
    if (picture) {
        ui::Drawing& d = s_.drawing->lockFocus(*picture);
        d.setFillColor({0.1, 0.1, 0.1, 1});
        // The dark square spans 2 to 14 and the light one 6 to 10, so both are centred on (8, 8),
        // the hot spot given below.
        d.fillRects({ui::makeRect(2, 2, 12, 12)});
        d.setFillColor({1, 1, 1, 1});
        d.fillRects({ui::makeRect(6, 6, 4, 4)});
        // Ends the drawing begun by lockFocus before the cursor is made from the picture.
        s_.drawing->unlockFocus(*picture);
        cursor_ = &s_.cursor->createCursor(*picture, {8, 8}, "CurseurEssai");
    }
    // Fetched before the interface loads, so that Vue::resetCursorRects() finds it from the start.
    hand_ = &s_.cursor->pointingHandCursor();

    ai::PanelPlatformView platformView = nullptr;
    ai::check(s_.panel->GetPlatformView(panel_, &platformView));
    std::string error;
    // Loading calls back into this object: it binds the outlets and asks for the custom views, the
    // slider cell and the text delegate.
    interface_ = s_.window->loadInterface("AtelierEssai", *this, &error);
    if (!interface_) {
        log("interface: " + error);
        return ai::kNotFoundErr;
    }
    auto* host = static_cast<ui::View*>(platformView);
    if (ui::View* root = interface_->rootView()) {
        // The panel's own view takes the size of the loaded root, then receives it as a child.
        host->setFrame(root->frame());
        host->addSubview(*root);
    }
    return ai::kNoErr;
}

void Essai::shutdown() {
    // Unloading comes before the release below, since it needs the window suite, and while kept_
    // still holds the objects the interface refers to.
    if (interface_)
        s_.window->unloadInterface(interface_);
    interface_ = nullptr;
    test_support::releaseAll(basic_, s_.all());
}

void Essai::action(const std::string& name, ui::Control& sender) {
    // Logged before any branch, so controls without one, such as the slider or the matrix, still
    // leave a trace for the tests.
    log("action " + name + " \"" + sender.stringValue() + "\"");
    if (name == "ESSepaisseurCBP:")
        setWidth(std::atof(sender.stringValue().c_str()), sender);
    else if (name == "ESSappliquerCBP:")
        nudge();
    else if (name == "ESSmodalCBP:")
        runDialog();
    else if (name == "ESSok:" || name == "ESSannuler:") {
        // Only OK carries the dialogue's number over to the panel: "2" there shows as "2 pt" in
        // the width field. Both buttons then close the dialogue.
        if (name == "ESSok:")
            if (ui::Control* field = outlets_["ESSdialogueChamp"].control)
                if (ui::Control* width = outlets_["ESSepaisseur"].control)
                    setWidth(std::atof(field->stringValue().c_str()), *width);
        outlets_["ESSdialogue"].window->orderOut();
        // Lets the runModal() call waiting in runDialog() return.
        s_.window->stopModal();
    }
}

// Reached from the panel's button, the flyout's item 3 and the "modal" menu item.
void Essai::runDialog() {
    ui::Window* dialog = outlets_["ESSdialogue"].window;
    // No window is bound until the interface has loaded, and the request is then ignored.
    if (!dialog)
        return;
    // Does not return until the dialogue ends, so action() runs inside this call when a button is
    // pressed.
    const ui::ModalResponse response = s_.window->runModal(*dialog);
    log(response == ui::ModalResponse::Stopped ? "modal fini" : "modal interrompu");
}

void Essai::flyout(ai::int32 item) {
    log("volet " + std::to_string(item));
    // Sets the width through the panel's field, so that the field, width_ and the last label
    // agree.
    if (item == 1)
        if (ui::Control* width = outlets_["ESSepaisseur"].control)
            setWidth(3, *width);
    if (item == 3)
        runDialog();
}

// Built afresh from the current width at each call. The frame is filled and the leader is not, but
// both have the same stroke.
ai::PathStyle Essai::style(bool filled) const {
    ai::PathStyle style;
    style.fillPaint = filled;
    style.fill.color = {ai::ColorTag::Three, {}, {}, {1, 0.97f, 0.8f}};
    style.strokePaint = true;
    style.stroke.color = {ai::ColorTag::Three, {}, {}, {0.1f, 0.2f, 0.6f}};
    style.stroke.width = static_cast<ai::Real>(width_);
    return style;
}

void Essai::press(ai::RealPoint at) {
    // If the group cannot be made, the gesture is dropped: drag() will do nothing, and no label
    // number is used up.
    if (s_.art->NewArt(ai::ArtType::Group, ai::PaintOrder::AboveAll, nullptr, &group_) !=
        ai::kNoErr) {
        inLabel_ = false;
        return;
    }
    ++labels_;
    inLabel_ = true;
    // The fixed end of the leader; each drag moves only the other end.
    tip_ = at;
    s_.art->SetArtName(group_, "Essai " + std::to_string(labels_));
    s_.art->NewArt(ai::ArtType::Path, ai::PaintOrder::InsideOnTop, group_, &leader_);
    // At the bottom of the group, so that the frame's fill does not cover the leader or the text.
    s_.art->NewArt(ai::ArtType::Path, ai::PaintOrder::InsideOnBottom, group_, &frame_);
    s_.textFrame->NewPointText(ai::PaintOrder::InsideOnTop, group_, ai::TextOrientation::Horizontal,
                               at, &text_);
    ai::TextRangeRef range = nullptr;
    if (s_.textFrame->GetTextRange(text_, &range) == ai::kNoErr) {
        s_.textRange->InsertAfter(range, std::to_string(labels_));
        ai::CharFeatures chars;
        chars.fontSize = 14;
        s_.textRange->SetLocalCharFeatures(range, chars);
        ai::ParaFeatures para;
        para.justification = ai::Justification::Center;
        s_.textRange->SetLocalParaFeatures(range, para);
        // The range is released only on the path where it was obtained.
        s_.textRange->Release(range);
    }
    s_.style->SetPathStyle(leader_, style(false));
    s_.style->SetPathStyle(frame_, style(true));
    // Gives the paths their first shape, so a click without a drag still leaves a complete label,
    // with a leader of no length. It needs inLabel_ to be set already.
    drag(at);
}

void Essai::drag(ai::RealPoint at) {
    // Does nothing outside a gesture, or once the group's art is gone.
    if (!inLabel_ || !s_.art->ValidArt(group_, true))
        return;
    const ai::PathSegment leader[] = {corner(tip_), corner(at)};
    s_.path->SetPathSegmentCount(leader_, 2);
    s_.path->SetPathSegments(leader_, 0, 2, leader);
    // A box of 40 by 24 centred on the cursor: at (100, 50) it runs from 80 to 120 and from 38 to
    // 62.
    const ai::PathSegment frame[] = {corner({at.h - 20, at.v - 12}), corner({at.h + 20, at.v - 12}),
                                     corner({at.h + 20, at.v + 12}),
                                     corner({at.h - 20, at.v + 12})};
    s_.path->SetPathSegmentCount(frame_, 4);
    s_.path->SetPathSegments(frame_, 0, 4, frame);
    s_.path->SetPathClosed(frame_, true);
    ai::RealPoint anchor;
    if (s_.textFrame->GetPointTextAnchor(text_, &anchor) == ai::kNoErr) {
        // The transform is relative, so the shift is measured from where the text is now and
        // repeated drags do not add up. With the anchor at (100, 45) and the cursor at (110, 60),
        // the target is (110, 55) and the shift (10, 10).
        const ai::RealMatrix move{1, 0, 0, 1, at.h - anchor.h, at.v - 5 - anchor.v};
        s_.transform->TransformArt(text_, move, 1, ai::kTransformObjects);
    }
}

// The panel asked for a redraw: the last label takes the current width,
// if its art is still there (undo may have taken it away).
void Essai::restyle() {
    // Cleared even if there proves to be nothing to redraw; otherwise every later tracking message
    // would try again and log it.
    redraw_ = false;
    if (!group_ || !s_.art->ValidArt(group_, true)) {
        log("rien a redessiner");
        return;
    }
    // Only the style changes; the geometry stays as the last drag left it.
    s_.style->SetPathStyle(leader_, style(false));
    s_.style->SetPathStyle(frame_, style(true));
}

void Essai::invalidateAround(ai::RealPoint at) {
    ai::Point v;
    if (s_.view->ArtworkPointToViewPoint(nullptr, at, &v) != ai::kNoErr)
        return;
    // Must cover what annotate() draws: the cross reaches 8 each way and the text box goes from 10
    // to 60 across and 10 up and down. The rectangle spans -12 to 60 and 12 up and down; widen it
    // if the drawing grows.
    s_.annotator->InvalAnnotationRect(nullptr, {v.h - 12, v.v - 12, v.h + 60, v.v + 12});
}

void Essai::track(const ai::ToolMessage& m) {
    if (redraw_)
        restyle();
    // The old place is invalidated before cursor_at_ is overwritten, or the previous cross would
    // stay on screen. The first message has no old place to clear.
    if (cursorKnown_)
        invalidateAround(cursor_at_);
    cursor_at_ = m.cursor;
    cursorKnown_ = true;
    invalidateAround(cursor_at_);
    // The values go with the names in kInfoVars by position: two numbers, then a text.
    const ai::ToolInfoValue values[] = {{m.cursor.h, {}}, {m.cursor.v, {}}, {0, "sur \"essai\""}};
    s_.tool->SetToolInfoVarValues(kInfoVars, values);
    if (cursor_)
        s_.cursor->setCursor(*cursor_);
}

void Essai::annotate(ai::AnnotatorDrawer drawer) {
    if (!cursorKnown_)
        return;
    ai::Point v;
    // Converted at each drawing, so the cross stays on its document point when the view scrolls or
    // zooms.
    if (s_.view->ArtworkPointToViewPoint(nullptr, cursor_at_, &v) != ai::kNoErr)
        return;
    s_.drawer->SetColor(drawer, {0xffff, 0x2000, 0x2000});
    s_.drawer->DrawLine(drawer, {v.h - 8, v.v}, {v.h + 8, v.v});
    s_.drawer->DrawLine(drawer, {v.h, v.v - 8}, {v.h, v.v + 8});
    s_.drawer->DrawTextAligned(drawer, "essai", ai::kAlignLeft, ai::kAlignTop,
                               {v.h + 10, v.v - 10, v.h + 60, v.v + 10});
}

ai::Err Essai::message(const char* caller, const char* selector, void* message) {
    if (is(caller, ai::kCallerAITool)) {
        auto* m = static_cast<ai::ToolMessage*>(message);
        // Tracking messages are left out of the log, as they come with cursor movement and would
        // bury the presses, drags and releases.
        if (!is(selector, ai::kSelectorAITrackToolCursor)) {
            log(std::string(selector) + " " + number(m->cursor.h) + " " + number(m->cursor.v) +
                " " + test_support::modifierText(m->modifiers));
        }
        if (is(selector, ai::kSelectorAIToolMouseDown))
            press(m->cursor);
        else if (is(selector, ai::kSelectorAIToolMouseDrag))
            drag(m->cursor);
        else if (is(selector, ai::kSelectorAIToolMouseUp))
            drag(m->cursor), inLabel_ = false;
        else if (is(selector, ai::kSelectorAITrackToolCursor))
            track(*m);
        // Tool messages are answered with no error even when a call on the art failed.
        return ai::kNoErr;
    }
    if (is(caller, ai::kCallerAIAnnotation)) {
        auto* m = static_cast<ai::AnnotatorMessage*>(message);
        if (is(selector, ai::kSelectorAIDrawAnnotation))
            annotate(m->drawer);
        return ai::kNoErr;
    }
    if (is(caller, ai::kCallerAINotify)) {
        auto* m = static_cast<ai::NotifierMessage*>(message);
        // Notices other than the application's start are accepted and ignored.
        return m->notifier == startedNotifier_ ? started() : ai::kNoErr;
    }
    if (is(caller, ai::kCallerAIMenu) && is(selector, ai::kSelectorAIGoMenuItem)) {
        if (static_cast<ai::MenuMessage*>(message)->menuItem == modalItem_)
            runDialog();
        return ai::kNoErr;
    }
    // Reached by unknown callers and by menu messages other than a chosen item.
    return ai::kUnhandledMsgErr;
}

} // namespace

// A message before the startup, or one the plug-in does not handle, is
// answered with no error.
ai::Err PluginAtelierMain(const char* caller, const char* selector, void* message) {
    const ai::Err e = test_support::dispatch<Essai>(caller, selector, message, ai::kNoErr);
    // Only the unhandled code is turned into success; a real failure, such as the kNotFoundErr
    // that started() returns when the interface does not load, goes through to the host.
    return e == ai::kUnhandledMsgErr ? ai::kNoErr : e;
}

// Writes the interface that started() loads by the name "AtelierEssai". Its action, outlet, class,
// cell and delegate names are matched as strings by Essai, so a name changed here must change
// there too. The folder must already exist, as opening a stream does not create it.
void writeInterface(const std::filesystem::path& folder) {
    std::ofstream(folder / "AtelierEssai.json") << R"({
  "panel": {"outlet": "ESSpanneau", "frame": [0, 0, 220, 150], "views": [
    {"kind": "label", "outlet": "ESStitre", "frame": [8, 126, 120, 16], "text": "Épaisseur du trait"},
    {"kind": "textField", "outlet": "ESSepaisseur", "frame": [8, 102, 70, 22], "text": "1 pt",
     "action": "ESSepaisseurCBP:", "delegate": "DelegueEssai", "tooltip": "Épaisseur du trait"},
    {"kind": "textField", "outlet": "ESSnom", "frame": [86, 102, 80, 22], "text": "Essai",
     "action": "ESSnomCBP:"},
    {"outlet": "ESSvue", "class": "VueEssai", "frame": [180, 100, 32, 32],
     "tooltip": "Une vue dessinée"},
    {"kind": "button", "outlet": "ESSappliquer", "frame": [8, 72, 94, 26], "title": "Appliquer",
     "action": "ESSappliquerCBP:"},
    {"kind": "button", "outlet": "ESSmodal", "frame": [110, 72, 100, 26], "title": "Dialogue…",
     "action": "ESSmodalCBP:"},
    {"kind": "twoStateButton", "outlet": "ESSbascule", "frame": [8, 48, 94, 20],
     "title": "Pointes", "action": "ESSbasculeCBP:"},
    {"kind": "popUpButton", "outlet": "ESSliste", "frame": [110, 46, 100, 24],
     "action": "ESSlisteCBP:", "selected": 0,
     "items": ["Gris", {"title": "RVB", "tag": 1}, {"separator": true},
               {"title": "CMJN", "tag": 2, "enabled": false}]},
    {"kind": "comboBox", "outlet": "ESScombo", "frame": [8, 20, 94, 24], "action": "ESScomboCBP:",
     "items": ["Un", "Deux"], "text": "Un"},
    {"kind": "matrix", "outlet": "ESSmatrice", "frame": [110, 22, 108, 20], "action": "ESSmatriceCBP:",
     "items": ["A", "B", "C"], "selected": 0},
    {"kind": "slider", "outlet": "ESSglissiere", "cell": "CelluleEssai", "frame": [8, 4, 204, 12],
     "min": 0, "max": 10, "value": 1, "knob": 10, "action": "ESSglissiereCBP:"}
  ]},
  "windows": [
    {"outlet": "ESSdialogue", "title": "Dialogue d'essai", "frame": [320, 380, 260, 116],
     "defaultButton": "ESSok", "views": [
       {"kind": "label", "frame": [12, 80, 236, 20], "text": "Nouvelle épaisseur :"},
       {"kind": "textField", "outlet": "ESSdialogueChamp", "frame": [12, 54, 120, 22], "text": "2",
        "action": "ESSdialogueChampCBP:"},
       {"kind": "button", "outlet": "ESSannuler", "frame": [84, 12, 80, 28], "title": "Annuler",
        "action": "ESSannuler:", "keyEquivalent": "\u001b"},
       {"kind": "button", "outlet": "ESSok", "frame": [170, 12, 80, 28], "title": "OK",
        "action": "ESSok:"}]}
  ]
})";
}

} // namespace atelier_test
