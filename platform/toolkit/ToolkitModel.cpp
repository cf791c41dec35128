/*
 * Holds the toolkit's state without a screen: loaded interfaces, outlets by name, window order,
 * focus, images, cursors and queued key presses. The plug-in reaches it through the suites, which
 * forward to the model; a user's actions enter through the gesture methods, which check the
 * control, change it and call the plug-in. Key presses posted meanwhile wait until the outermost
 * gesture or a step of a modal run has ended. Changes are announced to one listener through
 * notify(), which stays silent while an interface file is being read. Interfaces and host views
 * are owned here, so the tables pointing at them must be cleaned before they are destroyed.
 */
#include "platform/toolkit/ToolkitModel.h"
#include "platform/core/NumberText.h"

#include "platform/core/Clock.h"
#include "platform/core/Journal.h"
#include "platform/core/MacRoman.h"
#include "platform/core/SuiteRegistry.h"
#include "platform/toolkit/InterfaceFile.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace platform {

// Silences change notices while an interface is being read: its objects are
// not part of the model until it has been read whole.
class QuietScope {
public:
    // A counter and not a flag, so that scopes can nest; notices resume when the last one ends,
    // also when reading throws.
    explicit QuietScope(ToolkitModel& model) : model_(model) { ++model_.quiet_; }
    ~QuietScope() { --model_.quiet_; }
    QuietScope(const QuietScope&) = delete;
    QuietScope& operator=(const QuietScope&) = delete;

private:
    ToolkitModel& model_;
};

namespace {

// The shortest text that reads back as the same double.
std::string number(double value) {
    return shortestText(value);
}

// Parents come before their children and siblings keep their order, which becomes the order of the
// Tab key. Children are visited even when the view itself does not qualify.
void collectFields(Widget& view, std::vector<Widget*>& out) {
    if (view.isEditableText() && view.isShown() && view.isEnabled())
        out.push_back(&view);
    for (Widget* child : view.subviews())
        collectFields(*child, out);
}

// Depth first, so of several controls with the same key the earliest in the tree wins. Modifiers
// must match exactly, and a hidden or disabled control does not stop the search.
Widget* findButton(Widget& view, const std::string& key, int modifiers) {
    if (view.isControl() && view.keyEquivalent() == key &&
        view.keyEquivalentModifiers() == modifiers && view.isShown() && view.isEnabled())
        return &view;
    for (Widget* child : view.subviews())
        if (Widget* found = findButton(*child, key, modifiers))
            return found;
    return nullptr;
}

// A view counts as lying within itself, and a null view lies within nothing.
bool isWithin(const Widget* view, const Widget& ancestor) {
    for (; view; view = view->parent())
        if (view == &ancestor)
            return true;
    return false;
}

} // namespace

ui::Point CursorObject::hotSpotPixel() const {
    const double height = image_ ? image_->height() : 0;
    // Turns a hot spot measured from the bottom into a row counted from the top. In an image 16
    // high, y = 3 becomes 16 - 1 - 3 = 12. Without an image the height counts as 0 and y = 0
    // yields -1, which is no row at all.
    return {hotSpot_.x, height - 1 - hotSpot_.y};
}

// The suites the plug-in acquires, each a thin face of the model.
struct ToolkitModel::Suites {
    struct Window final : ui::WindowSuite {
        // The suite methods are const but act on the model through this reference, so they can
        // still change it.
        ToolkitModel& m;
        explicit Window(ToolkitModel& model) : m(model) {}
        ui::Interface* loadInterface(const std::string& name, ui::Controller& controller,
                                     std::string* error) const override {
            return m.loadInterface(name, controller, error);
        }
        void unloadInterface(ui::Interface* interface) const override {
            m.unloadInterface(interface);
        }
        ui::ModalResponse runModal(ui::Window& window) const override { return m.runModal(window); }
        void stopModal() const override { m.stopModal(); }
        void activateHostApplication() const override { m.activateHostApplication(); }
        ui::Rect mainScreenVisibleFrame() const override { return m.mainScreenVisibleFrame(); }
    };
    struct Drawing final : ui::DrawingSuite {
        ToolkitModel& m;
        explicit Drawing(ToolkitModel& model) : m(model) {}
        const ui::Image* imageNamed(const std::string& fileName) const override {
            return m.imageNamed(fileName);
        }
        ui::Image* createImage(ui::Size size) const override { return m.createImage(size); }
        ui::Drawing& lockFocus(ui::Image& image) const override { return m.lockFocus(image); }
        void unlockFocus(ui::Image& image) const override { m.unlockFocus(image); }
    };
    struct Cursor final : ui::CursorSuite {
        ToolkitModel& m;
        explicit Cursor(ToolkitModel& model) : m(model) {}
        const ui::Cursor& createCursor(const ui::Image& image, ui::Point hotSpot,
                                       const std::string& name) const override {
            return m.createCursor(image, hotSpot, name);
        }
        const ui::Cursor& arrowCursor() const override { return m.arrowCursor(); }
        const ui::Cursor& pointingHandCursor() const override { return m.pointingHandCursor(); }
        void setCursor(const ui::Cursor& cursor) const override { m.setCursor(cursor); }
        const ui::Cursor& currentCursor() const override { return m.currentCursor(); }
    };
    struct Desktop final : ui::DesktopSuite {
        ToolkitModel& m;
        explicit Desktop(ToolkitModel& model) : m(model) {}
        void playSound(const std::string& fileName) const override { m.playSound(fileName); }
        void openURL(const std::string& address) const override { m.openURL(address); }
        double currentTime() const override { return m.currentTime(); }
        int currentModifierFlags() const override { return m.currentModifierFlags(); }
        std::string toMacRoman(const std::string& utf8) const override {
            return m.toMacRoman(utf8);
        }
        std::string fromMacRoman(const std::string& macRoman) const override {
            return m.fromMacRoman(macRoman);
        }
        void postKeyPress(int keyCode) const override { m.postKeyPress(keyCode); }
    };

    // The faces just store the reference here. That matters because the model's constructor passes
    // itself in before its own construction has finished.
    explicit Suites(ToolkitModel& model)
        : window(model), drawing(model), cursor(model), desktop(model) {}
    Window window;
    Drawing drawing;
    Cursor cursor;
    Desktop desktop;
};

ToolkitModel::ToolkitModel(Journal& journal, const Clock& clock, std::filesystem::path resources)
    : journal_(journal), clock_(clock), resources_(std::move(resources)),
      suites_(std::make_unique<Suites>(*this)) {}

ToolkitModel::~ToolkitModel() {
    listener_ = nullptr; // nobody follows a model that is going away
    // Interfaces go first, which also takes their root views out of any host view they were placed
    // in before those views are destroyed.
    unloadAll();
    hostViews_.clear(); // while the tables their destructors clean are still there
}

// The registered pointers lead into suites_, so they are good only as long as this model lives.
void ToolkitModel::registerInto(SuiteRegistry& registry) const {
    registry.add<ui::WindowSuite>(&suites_->window);
    registry.add<ui::DrawingSuite>(&suites_->drawing);
    registry.add<ui::CursorSuite>(&suites_->cursor);
    registry.add<ui::DesktopSuite>(&suites_->desktop);
}

const ui::DrawingSuite& ToolkitModel::drawingSuite() const {
    return suites_->drawing;
}

const ui::CursorSuite& ToolkitModel::cursorSuite() const {
    return suites_->cursor;
}

void ToolkitModel::pluginFault(const char* what, const std::string& owner, const std::string& why) {
    // An empty owner drops the "of" part. With "window delegate", "main" and "x" the warning reads
    // "the plug-in's window delegate of main failed: x".
    journal_.warning("the plug-in's " + std::string(what) +
                     (owner.empty() ? std::string() : " of " + owner) + " failed: " + why);
}

// --- Interfaces ---

ui::Interface* ToolkitModel::loadInterface(const std::string& name, ui::Controller& controller,
                                           std::string* error) {
    // Loading has two stages. Reading builds the objects with notices off and turns a ToolkitError
    // into a null result; bringing to life runs with notices on, and its exceptions reach the
    // caller after the interface has been removed.
    std::unique_ptr<LoadedInterface> read;
    try {
        QuietScope quiet(*this);
        read = readInterface(*this, controller, resources_ / (name + ".json"));
    } catch (const ToolkitError& e) {
        if (error)
            *error = e.what();
        problem(e.what());
        return nullptr;
    }
    LoadedInterface& loaded = *read;
    // Ownership passes to the model before the controller is involved, so windows() already lists
    // the new windows and forgetInterface() can undo a failed start.
    interfaces_.push_back(std::move(read));
    try {
        bringToLife(*this, controller, loaded);
    } catch (...) {
        // Outlets may have been registered before the failure. Without this step the tables would
        // keep them and a second attempt would find the names in use.
        forgetInterface(loaded);
        throw;
    }
    structureChanged();
    return &loaded;
}

void ToolkitModel::unloadInterface(ui::Interface* interface) {
    // The pointer is compared and never followed, so null or an interface that has already been
    // unloaded is ignored.
    auto it = std::find_if(interfaces_.begin(), interfaces_.end(),
                           [&](const auto& li) { return li.get() == interface; });
    if (it != interfaces_.end())
        forgetInterface(**it);
}

// The latest interface goes first. The loop ends because forgetInterface() takes its argument out
// of interfaces_.
void ToolkitModel::unloadAll() {
    while (!interfaces_.empty())
        forgetInterface(*interfaces_.back());
}

void ToolkitModel::forgetInterface(LoadedInterface& interface) {
    // The root may sit in a view that outlives this interface; it has to leave that parent before
    // it is destroyed.
    if (Widget* root = interface.rootView())
        root->removeFromSuperview();
    // No delegate hears about windows that go away with their interface.
    for (const auto& window : interface.ownedWindows()) {
        order_.erase(std::remove(order_.begin(), order_.end(), window.get()), order_.end());
        windowsByName_.erase(window->name());
        // The focus table is keyed by the root of a view tree, and a window's content view is such
        // a root.
        firstResponders_.erase(&window->content());
    }
    for (const auto& view : interface.views()) {
        auto named = views_.find(view->name());
        // The name may belong to another view, for instance when loading stopped at an outlet that
        // was already in use. That other view must stay findable, so the address is compared as
        // well.
        if (named != views_.end() && named->second == view.get())
            views_.erase(named);
        firstResponders_.erase(view.get());
        // A view can appear in the focus table both as a key, when it is a root, and as the
        // focused view of some tree; both entries have to go.
        std::erase_if(firstResponders_,
                      [&](const auto& entry) { return entry.second == view.get(); });
    }
    // This destroys the interface, and the parameter refers to nothing afterwards. The tables
    // above must therefore be clean by now, and the notice follows when the structure is final.
    std::erase_if(interfaces_, [&](const auto& li) { return li.get() == &interface; });
    structureChanged();
}

// The model keeps the view until its own destruction; the caller gets a reference and must not
// delete it. The name may be empty, and otherwise must be free among views and windows.
Widget& ToolkitModel::createView(const std::string& name, const ui::Rect& frame) {
    Widget& view =
        *hostViews_.emplace_back(std::make_unique<Widget>(*this, name, std::nullopt, frame));
    registerOutlet(view);
    structureChanged();
    return view;
}

void ToolkitModel::registerOutlet(Widget& view) {
    // Views without a name are allowed and simply cannot be found by outlet.
    if (view.name().empty())
        return;
    // Views and windows share one set of names although they live in two tables, so both are
    // asked.
    if (findView(view.name()) || findWindow(view.name()))
        throw ToolkitError("outlet \"" + view.name() + "\" is already in use");
    views_[view.name()] = &view;
}

// Unlike a view, a window is entered whatever its name, so an empty one is checked and stored like
// the others.
void ToolkitModel::registerOutlet(ToolkitWindow& window) {
    if (findView(window.name()) || findWindow(window.name()))
        throw ToolkitError("outlet \"" + window.name() + "\" is already in use");
    windowsByName_[window.name()] = &window;
}

Widget* ToolkitModel::findView(const std::string& outlet) const {
    auto it = views_.find(outlet);
    return it == views_.end() ? nullptr : it->second;
}

ToolkitWindow* ToolkitModel::findWindow(const std::string& outlet) const {
    auto it = windowsByName_.find(outlet);
    return it == windowsByName_.end() ? nullptr : it->second;
}

// For callers that need the view to exist: an unknown name throws, where findView() returns null.
Widget& ToolkitModel::view(const std::string& outlet) const {
    if (Widget* v = findView(outlet))
        return *v;
    throw ToolkitError("no view or control \"" + outlet + "\"");
}

ToolkitWindow& ToolkitModel::window(const std::string& outlet) const {
    if (ToolkitWindow* w = findWindow(outlet))
        return *w;
    throw ToolkitError("no window \"" + outlet + "\"");
}

// In loading order and including hidden windows; order_ by contrast holds the visible ones from
// front to back.
std::vector<ToolkitWindow*> ToolkitModel::windows() const {
    std::vector<ToolkitWindow*> out;
    for (const auto& li : interfaces_)
        for (const auto& w : li->ownedWindows())
            out.push_back(w.get());
    return out;
}

// --- Windows, focus and modal runs ---

void ToolkitModel::orderFront(ToolkitWindow& window) {
    // The front window is the main one. It is noted before the order changes, so that becameMain()
    // can compare old and new.
    ToolkitWindow* previous = order_.empty() ? nullptr : order_.front();
    // Removing the window first keeps it in the list once when it was already visible.
    order_.erase(std::remove(order_.begin(), order_.end(), &window), order_.end());
    order_.insert(order_.begin(), &window);
    window.setVisible(true);
    windowChanged(window);
    // Delegates are called last, when order, visibility and the notice are settled, so whatever
    // they ask or do meets a consistent model. Fronting the window that is already in front
    // reaches no delegate.
    becameMain(previous, &window);
}

void ToolkitModel::orderOut(ToolkitWindow& window) {
    if (!window.isVisible())
        return;
    ToolkitWindow* previous = order_.empty() ? nullptr : order_.front();
    order_.erase(std::remove(order_.begin(), order_.end(), &window), order_.end());
    window.setVisible(false);
    windowChanged(window);
    // With A in front of B, taking A out makes B the main window. Taking B out leaves A in front,
    // so neither hears anything.
    becameMain(previous, order_.empty() ? nullptr : order_.front());
}

void ToolkitModel::becameMain(ToolkitWindow* previous, ToolkitWindow* current) {
    if (previous == current)
        return;
    // The old main window is told before the new one. Either may be null, when no window was or is
    // visible, and a window without a delegate is passed over.
    if (previous && previous->delegate())
        callPlugin("window delegate", previous->name(),
                   [&] { previous->delegate()->windowDidResignMain(*previous); });
    if (current && current->delegate())
        callPlugin("window delegate", current->name(),
                   [&] { current->delegate()->windowDidBecomeMain(*current); });
}

bool ToolkitModel::isKeyRoot(const Widget& root) const {
    if (root.ownerWindow())
        return root.ownerWindow()->isKeyWindow();
    // A tree outside any window has the keyboard just while no window is visible.
    return order_.empty();
}

Widget* ToolkitModel::firstResponder(const Widget& root) const {
    auto it = firstResponders_.find(&root);
    return it == firstResponders_.end() ? nullptr : it->second;
}

void ToolkitModel::setFirstResponder(Widget& view) {
    // Each root remembers its own focused view, so focus in one window leaves the others
    // untouched. The reference also creates an empty entry for a root that had none.
    Widget*& slot = firstResponders_[&view.root()];
    Widget* previous = slot;
    slot = &view;
    // The table is already updated here, so a listener asking about either view sees the new
    // focus. The old view is announced too because it has to show that it lost it.
    if (previous && previous != &view)
        viewChanged(*previous);
    viewChanged(view);
}

// Works by address alone and does not read the view's name, so it removes a view from all outlets
// that point at it.
void ToolkitModel::forgetView(const Widget& view) {
    firstResponders_.erase(&view);
    std::erase_if(firstResponders_, [&](const auto& entry) { return entry.second == &view; });
    std::erase_if(views_, [&](const auto& entry) { return entry.second == &view; });
}

// Drops the focus from a whole subtree, the view itself included, without sending a notice.
void ToolkitModel::clearFocusWithin(const Widget& view) {
    std::erase_if(firstResponders_,
                  [&](const auto& entry) { return isWithin(entry.second, view); });
}

ui::ModalResponse ToolkitModel::runModal(ui::Window& window) {
    struct Loop {
        ToolkitModel& model;
        int savedDepth;
        explicit Loop(ToolkitModel& m) : model(m), savedDepth(m.depth_) {
            // Each modal run has its own stop flag, so stopModal() ends the innermost run and
            // leaves the outer ones going.
            model.modalStops_.push_back(false);
            // A run is often started by a click, with depth_ at 1. Without the reset, gestures
            // inside it would never count as outermost and their key presses would stay queued.
            model.depth_ = 0; // gestures inside the run are outermost in it
        }
        ~Loop() {
            model.modalStops_.pop_back();
            model.depth_ = savedDepth;
        }
        Loop(const Loop&) = delete;
        Loop& operator=(const Loop&) = delete;
    } loop(*this);
    // The flag already exists at this point, so a stopModal() called while the window comes to the
    // front ends the run before any event is taken.
    window.makeKeyAndOrderFront();
    while (!modalStops_.back()) {
        // Without a source, or when it has no further event, nothing could stop the run any more,
        // so it is given up. Loop restores the depth on this way out too.
        if (!source_ || !source_->runNextEvent())
            return ui::ModalResponse::Aborted;
        processEvents();
    }
    return ui::ModalResponse::Stopped;
}

// Just marks the run; it ends once the current event has returned. Outside a modal run the call
// has no effect.
void ToolkitModel::stopModal() {
    if (!modalStops_.empty())
        modalStops_.back() = true;
}

void ToolkitModel::activateHostApplication() {
    ++hostActivations_;
}

void ToolkitModel::processEvents() {
    std::vector<int> pending;
    // The queue is emptied before the handler runs, so keys posted by the handler collect in a
    // fresh queue and do not disturb this loop. Without a handler the taken keys are dropped.
    pending.swap(keyPresses_);
    for (int keyCode : pending)
        if (keyPressHandler_)
            keyPressHandler_(keyCode);
}

// --- Images and cursors ---

const ui::Image* ToolkitModel::imageNamed(const std::string& fileName) {
    // Failures are cached as null too, so a missing or broken file is looked for once, its problem
    // is reported once, and a file added later is not noticed.
    auto cached = namedImages_.find(fileName);
    if (cached != namedImages_.end())
        return cached->second.get();
    std::unique_ptr<ImageData> image;
    // Only plain file names are looked up: an empty name or one with a slash gives null without
    // touching the disk.
    if (fileName.find('/') == std::string::npos && !fileName.empty()) {
        std::filesystem::path file = resources_ / fileName;
        std::error_code ec;
        // "hand" is tried as it stands and then as "hand.png"; a name that already has an
        // extension is not changed.
        if (!std::filesystem::exists(file, ec) && file.extension().empty())
            file += ".png";
        // A missing image is the caller's to handle; a broken one is news.
        std::string error;
        if (std::filesystem::exists(file, ec) && !(image = loadPng(file, &error)))
            problem(error);
    }
    return (namedImages_[fileName] = std::move(image)).get();
}

ImageData* ToolkitModel::createImage(ui::Size size) {
    // Rounding comes before the range test, so 0.4 becomes 0 and is refused while 0.5 becomes 1.
    // kMaxImageSide itself is still allowed.
    const long width = std::lround(size.width);
    const long height = std::lround(size.height);
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide)
        return nullptr;
    return createdImages_.emplace_back(std::make_unique<ImageData>("", width, height)).get();
}

// Finds the writable object behind a const interface reference by comparing addresses, so an image
// from elsewhere is rejected instead of being cast to the wrong type. Cached misses are null and
// match nothing.
ImageData& ToolkitModel::ownImage(const ui::Image& image) const {
    for (const auto& owned : createdImages_)
        if (owned.get() == &image)
            return *owned;
    for (const auto& [name, owned] : namedImages_)
        if (owned.get() == &image)
            return *owned;
    throw ToolkitError("an image this toolkit did not make");
}

ui::Drawing& ToolkitModel::lockFocus(ui::Image& image) {
    ImageData& data = ownImage(image);
    // Locking an image again before unlocking returns the same canvas, with its transform, colours
    // and saved states as they were left.
    auto& canvas = canvases_[&data];
    if (!canvas)
        canvas = std::make_unique<ImageCanvas>(data);
    return *canvas;
}

void ToolkitModel::unlockFocus(ui::Image& image) {
    // The canvas ends here and the reference from lockFocus() with it. The painted pixels stay,
    // since they belong to the image, and the next lock starts with default state.
    canvases_.erase(&ownImage(image));
}

const CursorObject& ToolkitModel::createCursor(const ui::Image& image, ui::Point hotSpot,
                                               const std::string& name) {
    // The cursor gets its own copy of the picture, so later drawing into the image does not change
    // it.
    auto copy = std::make_unique<ImageData>(ownImage(image));
    // The cursor lives behind a unique_ptr, so the returned reference stays good when cursors_
    // grows.
    return *cursors_.emplace_back(std::make_unique<CursorObject>(name, hotSpot, std::move(copy)));
}

void ToolkitModel::setCursor(const ui::Cursor& cursor) {
    // Only the address is kept, so the cursor must live as long as it is the current one.
    cursor_ = &cursor;
    notify({Change::Kind::Cursor});
}

// --- Services ---

void ToolkitModel::playSound(const std::string& fileName) {
    // The request goes to the journal and nothing is played from here; openURL() below treats
    // addresses in the same way.
    journal_.sound(fileName);
}

void ToolkitModel::openURL(const std::string& address) {
    journal_.url(address);
}

double ToolkitModel::currentTime() const {
    // The time comes from the clock given to the constructor, not from the system directly.
    return clock_.now();
}

std::string ToolkitModel::toMacRoman(const std::string& utf8) const {
    return utf8ToMacRoman(utf8);
}

std::string ToolkitModel::fromMacRoman(const std::string& macRoman) const {
    return macRomanToUtf8(macRoman);
}

void ToolkitModel::postKeyPress(int keyCode) {
    // The key is queued, not answered on the spot, so the code that posts it finishes before the
    // handler runs.
    keyPresses_.push_back(keyCode);
}

// --- User gestures ---

template <class F> bool ToolkitModel::gesture(int modifiers, F&& f) {
    // Restores modifiers and depth by destructor, so an exception thrown by the action cannot
    // leave the model believing that a gesture is still under way.
    struct Scope {
        ToolkitModel& model;
        int savedModifiers;
        Scope(ToolkitModel& m, int modifiers) : model(m), savedModifiers(m.modifiers_) {
            model.modifiers_ = modifiers;
            ++model.depth_;
        }
        ~Scope() {
            --model.depth_;
            model.modifiers_ = savedModifiers;
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };
    {
        // The scope closes before the queue is answered, so the key handler runs with the earlier
        // modifiers. A gesture started inside another one returns to depth 1 or more and leaves
        // the queue to the outer one.
        Scope scope(*this, modifiers);
        f();
    }
    // The action has returned: what it posted is answered now.
    if (depth_ == 0)
        processEvents();
    return true;
}

bool ToolkitModel::enterText(Widget& control, const std::string& text) {
    // A slider takes typed text as a number and follows the path of slide(), including its checks.
    if (control.is(ui::ControlKind::Slider))
        return slide(control, leadingNumber(text));
    // As in the other gestures, asking the wrong kind of control is an error and throws, whereas a
    // hidden or disabled control just refuses with false.
    if (!control.isEditableText())
        throw ToolkitError(control.name() + " takes no typed text");
    if (!control.isShown() || !control.isEnabled())
        return false;
    return gesture(0, [&] {
        // The text is selected on first entry only; a field that already has the focus is not
        // selected anew.
        if (firstResponder(control.root()) != &control)
            control.selectText();
        control.setStringValue(text);
        if (control.is(ui::ControlKind::ComboBox)) {
            const auto& items = control.items();
            auto it = std::find_if(items.begin(), items.end(),
                                   [&](const ControlItem& item) { return item.title == text; });
            // The selection follows the typed text: the first item with exactly this title, or -1
            // when none matches.
            control.selectItem(it == items.end() ? -1 : static_cast<int>(it - items.begin()));
        }
        // Text views change without sending an action; the other editable controls report the new
        // text at once.
        if (!control.is(ui::ControlKind::TextView))
            control.sendAction();
    });
}

bool ToolkitModel::click(Widget& button, int modifiers) {
    if (!button.is(ui::ControlKind::Button) && !button.is(ui::ControlKind::ImageButton) &&
        !button.is(ui::ControlKind::TwoStateButton))
        throw ToolkitError(button.name() + " is not a button");
    if (!button.isShown() || !button.isEnabled())
        return false;
    return gesture(modifiers, [&] { button.performClick(); });
}

bool ToolkitModel::choose(Widget& control, int index) {
    if (!control.is(ui::ControlKind::PopUpButton) && !control.is(ui::ControlKind::ComboBox) &&
        !control.is(ui::ControlKind::Matrix))
        throw ToolkitError(control.name() + " has no items to choose");
    // Tested before the item is read below. A bad index throws, while an existing item that is
    // disabled or a separator returns false.
    if (index < 0 || index >= control.numberOfItems())
        throw ToolkitError(control.name() + " has no item " + std::to_string(index));
    const ControlItem& item = control.items()[index];
    if (!control.isShown() || !control.isEnabled() || !item.enabled || item.separator)
        return false;
    return gesture(0, [&] {
        control.selectItem(index);
        // A combo box shows its text separately from its list, so the text is set to the chosen
        // title before the action lets the plug-in read it.
        if (control.is(ui::ControlKind::ComboBox))
            control.setStringValue(control.itemTitle(index));
        control.sendAction();
    });
}

bool ToolkitModel::slide(Widget& slider, double value) {
    if (!slider.is(ui::ControlKind::Slider))
        throw ToolkitError(slider.name() + " is not a slider");
    if (!slider.isShown() || !slider.isEnabled())
        return false;
    return gesture(0, [&] {
        // The value is in place before the action goes out, so the receiver reads the new
        // position.
        slider.setDoubleValue(value);
        slider.sendAction();
    });
}

bool ToolkitModel::keyCommand(Widget& field, ui::TextCommand command) {
    if (!field.isEditableText())
        throw ToolkitError(field.name() + " is not a text field");
    if (!field.isShown() || !field.isEnabled())
        return false;
    return gesture(0, [&] {
        if (firstResponder(field.root()) != &field)
            field.selectText();
        // The delegate is asked first, and true means it has dealt with the command. Otherwise, or
        // without a delegate, the field's own behaviour follows.
        if (field.delegate() && callPlugin("text delegate", field.name(), false, [&] {
                return field.delegate()->doCommand(field, command);
            }))
            return;
        ownHandling(field, command);
    });
}

bool ToolkitModel::ownHandling(Widget& field, ui::TextCommand command) {
    // Read after the delegate has had its turn, so a selection it changed is the one used here.
    const ui::TextRange sel = field.selectedRange();
    switch (command) {
    case ui::TextCommand::InsertTab:
    case ui::TextCommand::InsertBacktab: {
        std::vector<Widget*> ring;
        collectFields(field.root(), ring);
        auto at = std::find(ring.begin(), ring.end(), &field);
        // The delegate may have hidden or disabled the field after keyCommand() checked it; then
        // it has no place in the ring.
        if (at == ring.end())
            return false;
        const int n = static_cast<int>(ring.size());
        // Going back is n - 1 steps forward, which avoids a negative remainder. With three fields,
        // Backtab from index 0 leads to (0 + 2) % 3 = 2. A lone field leads back to itself.
        const int step = command == ui::TextCommand::InsertTab ? 1 : n - 1;
        ring[(static_cast<int>(at - ring.begin()) + step) % n]->selectText();
        return true;
    }
    case ui::TextCommand::MoveUp:
        field.setSelectedRange({0, 0});
        return true;
    case ui::TextCommand::MoveDown:
        field.setSelectedRange({INT_MAX, 0}); // clamped to the end
        return true;
    case ui::TextCommand::MoveUpAndModifySelection:
        // Extends to the start and keeps the end: location 3 with length 2 becomes location 0 with
        // length 5.
        field.setSelectedRange({0, sel.location + sel.length});
        return true;
    case ui::TextCommand::MoveDownAndModifySelection:
        // Keeps the start and asks for everything after it, so a selection at 3 runs from 3
        // onwards.
        field.setSelectedRange({sel.location, INT_MAX});
        return true;
    }
    return false;
}

bool ToolkitModel::mouse(Widget& view, MouseKind kind, ui::Point location, int modifiers) {
    ui::DrawnView* behaviour = view.drawnView();
    if (!behaviour)
        throw ToolkitError(view.name() + " is not a drawn view");
    // Only visibility is checked here; unlike the control gestures, the mouse does not ask whether
    // the view is enabled.
    if (!view.isShown())
        return false;
    return gesture(modifiers, [&] {
        const ui::MouseEvent event{location, modifiers};
        auto showCursorRect = [&] {
            // The first rectangle containing the point decides, so order matters where they
            // overlap. Outside them all the cursor stays as it is.
            for (const CursorRect& r : view.cursorRects())
                if (r.rect.contains(location)) {
                    setCursor(*r.cursor);
                    return;
                }
        };
        auto tell = [&](void (ui::DrawnView::*handler)(const ui::MouseEvent&)) {
            callPlugin("drawn view", view.name(), [&] { (behaviour->*handler)(event); });
        };
        switch (kind) {
        // Focus moves before the plug-in hears of the press, so its handler already finds the view
        // focused.
        case MouseKind::Down:
            if (view.acceptsFocus())
                setFirstResponder(view);
            tell(&ui::DrawnView::mouseDown);
            break;
        case MouseKind::Dragged:
            tell(&ui::DrawnView::mouseDragged);
            break;
        case MouseKind::Up:
            tell(&ui::DrawnView::mouseUp);
            break;
        case MouseKind::Moved:
            // The cursor follows the view's rectangles even when the view has not asked for
            // movement events.
            showCursorRect();
            if (view.tracks(ui::kTrackMouseMoved))
                tell(&ui::DrawnView::mouseMoved);
            break;
        case MouseKind::Entered:
            showCursorRect();
            if (view.tracks(ui::kTrackEnteredAndExited))
                tell(&ui::DrawnView::mouseEntered);
            break;
        case MouseKind::Exited:
            // A view without cursor rectangles leaves the cursor alone, so one set by other code
            // survives the mouse leaving it.
            if (!view.cursorRects().empty())
                setCursor(arrow_);
            if (view.tracks(ui::kTrackEnteredAndExited))
                tell(&ui::DrawnView::mouseExited);
            break;
        }
    });
}

bool ToolkitModel::moveWindow(ToolkitWindow& window, ui::Point origin) {
    if (!window.isVisible())
        return false;
    return gesture(0, [&] { window.setFrame({origin, window.frame().size}, false); });
}

bool ToolkitModel::resizeWindow(ToolkitWindow& window, ui::Size size) {
    if (!window.isVisible())
        return false;
    // Written as a negated conjunction so that a NaN size is refused as well.
    if (!(size.width >= 1 && size.height >= 1))
        throw ToolkitError("a window is at least 1 × 1");
    const ui::Rect old = window.frame();
    const double top = old.origin.y + old.size.height;
    // The y axis points up, so the origin has to move for the top edge to stay. With y = 100 and
    // height 200 the top is at 300; a new height of 150 puts y at 150.
    return gesture(0, [&] { window.setFrame({{old.origin.x, top - size.height}, size}, false); });
}

bool ToolkitModel::pressKey(ToolkitWindow& window, const std::string& key, int modifiers) {
    if (!window.isVisible())
        return false;
    Widget* button = window.defaultButton();
    // Plain Return goes to the default button whatever key equivalent it has. If that button is
    // missing or unusable, or for another key, the content view is searched for a matching
    // control.
    if (key != "\r" || modifiers != 0 || !button || !button->isShown() || !button->isEnabled())
        button = findButton(window.contentView(), key, modifiers);
    if (!button)
        return false;
    return gesture(modifiers, [&] { button->performClick(); });
}

// --- Showing ---

std::string ToolkitModel::describe(const Widget& view) const {
    using K = ui::ControlKind;
    // The kind is optional and empty for a plain view. Comparing an empty optional with a kind is
    // false, so such a view gets no text, state or "actif" field.
    const auto kind = view.controlKind();
    const bool button = kind == K::Button || kind == K::ImageButton || kind == K::TwoStateButton;
    std::string line = view.name();
    if (button)
        line += " texte=" + Journal::quote(view.title());
    else if (kind && kind != K::Matrix && kind != K::ImageView)
        line += " texte=" + Journal::quote(view.stringValue());
    if (button)
        line += " etat=" + std::to_string(view.state());
    if (kind)
        line += std::string(" actif=") + (view.isEnabled() ? "1" : "0");
    line += std::string(" cache=") + (view.isHidden() ? "1" : "0");
    // The focus field appears only for views that can take the focus, so its absence differs from
    // "focus=0".
    if (view.acceptsFocus())
        line += std::string(" focus=") + (view.hasFocus() ? "1" : "0");
    line += " infobulle=" + Journal::quote(view.toolTip());
    if (kind == K::PopUpButton || kind == K::ComboBox || kind == K::Matrix)
        line += " selection=" + std::to_string(view.selectedIndex());
    return line;
}

std::string ToolkitModel::describe(const ToolkitWindow& window) const {
    const ui::Rect f = window.frame();
    // Coordinates use number() and keep full precision, where the drawing lines are rounded to
    // four decimals.
    return "fenetre " + window.name() + " visible=" + (window.isVisible() ? "1" : "0") +
           " x=" + number(f.origin.x) + " y=" + number(f.origin.y) + " l=" + number(f.size.width) +
           " h=" + number(f.size.height);
}

std::string ToolkitModel::describeCursor() const {
    return "curseur " + cursor_->name();
}

void ToolkitModel::draw(Widget& view, ui::Drawing& drawing) {
    const ui::Rect bounds = view.bounds();
    // Whatever the plug-in draws goes to the target and is recorded at the same time, which gives
    // a faithful copy of this pass.
    TeeDrawing tee(drawing);
    if (ui::DrawnView* behaviour = view.drawnView())
        callPlugin("drawn view", view.name(), [&] { behaviour->draw(bounds, tee); });
    if (ui::SliderCell* cell = view.sliderCell())
        callPlugin("slider cell", view.name(), [&] {
            // The bar is drawn before the knob, which therefore lies on top of it.
            cell->drawBar(bounds, tee);
            cell->drawKnob(view.knobRect(), tee);
        });
    // Stores the recorded operations with the view, where lastDrawing() finds them.
    view.markDisplayed(tee.ops());
}

std::vector<std::string> ToolkitModel::describeDrawing(Widget& view) {
    if (!view.drawnView() && !view.sliderCell())
        throw ToolkitError(view.name() + " is not a drawn view");
    // Headless, nothing displays views: the display pass a screen would run
    // before showing the view runs now.
    if (view.needsDisplay() || !view.displayed()) {
        // A drawing is needed as a target, but its own record is not read; the lines below come
        // from what draw() stored in the view. A view that is up to date is not drawn again.
        RecordingDrawing offscreen;
        draw(view, offscreen);
    }
    std::vector<std::string> lines;
    for (const DrawOp& op : view.lastDrawing())
        lines.push_back("dessin " + view.name() + ' ' + journalLine(op));
    return lines;
}

// --- Change notices ---

void ToolkitModel::notify(const Change& change) {
    // Suppressed notices are dropped, not kept for later. That is why loadInterface() sends one
    // structure notice once the interface is complete.
    if (listener_ && quiet_ == 0)
        listener_(change);
}

void ToolkitModel::viewChanged(const Widget& view) {
    notify({Change::Kind::View, &view});
}

void ToolkitModel::windowChanged(const ToolkitWindow& window) {
    // The view slot is null here, so a listener must go by the kind before using either pointer.
    notify({Change::Kind::Window, nullptr, &window});
}

void ToolkitModel::structureChanged() {
    // Names no object: views or windows may have come or gone, so a listener has to look through
    // the model again.
    notify({Change::Kind::Structure});
}

} // namespace platform
