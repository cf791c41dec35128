/*
 * Keeps Qt widgets in step with the toolkit model and passes user gestures back to it. Model
 * changes arrive in changed(), which only records them; flush() applies them later, rebuilding all
 * bindings after a structural change or syncing just the views and windows concerned. Gestures go
 * through act(), which commits pending typing, runs the gesture, flushes and then calls after_.
 * Dialog windows follow the same two paths, with syncing_ separating the model's own moves from
 * the user's.
 */
#include "platform/qt/ToolkitWidgets.h"

#include "platform/qt/ControlWidgets.h"
#include "platform/qt/QtEvents.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace platform {

namespace {

// The toolkit's screen coordinates run upwards from the main screen's bottom.
double screenHeight() {
    // The bottom edge in Qt's coordinates, from which both conversions below measure; 0 when there
    // is no screen.
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().y() + screen->geometry().height() : 0;
}

// On a screen 1080 high, a frame at y 100 with height 200 has its top at 1080 - 100 - 200 = 780.
QRect toQt(const ui::Rect& frame) {
    const double top = screenHeight() - frame.origin.y - frame.size.height;
    return {static_cast<int>(std::lround(frame.origin.x)), static_cast<int>(std::lround(top)),
            static_cast<int>(std::lround(frame.size.width)),
            static_cast<int>(std::lround(frame.size.height))};
}

// The reverse of toQt: a top of 780 and a height of 200 give y 100 again.
ui::Rect fromQt(const QRect& geometry) {
    return {{double(geometry.x()), screenHeight() - geometry.y() - geometry.height()},
            {double(geometry.width()), double(geometry.height())}};
}

} // namespace

// A dialog window of the plug-in. Its title bar's close button works as
// Escape does (the dialog's cancel button); keys that no control takes are
// the window's key equivalents.
class DialogWindow final : public QWidget {
public:
    // The window has no Qt parent, so the toolkit must delete it, which it does in rebuild() and
    // in its destructor.
    DialogWindow(QtToolkit& toolkit, ToolkitWindow& window)
        : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint),
          toolkit_(toolkit), window_(window) {
        QFont small = font();
        small.setPixelSize(11);
        setFont(small);
    }

    // Transient for the document window, as its panels are.
    void belongToOwner() {
        const QWidget* owner = toolkit_.ownerWindow();
        if (!owner || !owner->windowHandle())
            return;
        // Asking for the id makes Qt create the native window; before that windowHandle() is null.
        winId();
        if (windowHandle()->transientParent() != owner->windowHandle())
            windowHandle()->setTransientParent(owner->windowHandle());
    }

    void sync() {
        // Setting geometry, visibility or activation can send events to this window at once; the
        // flag keeps userFrame() and changeEvent() from reporting them to the model as the user's
        // doing.
        syncing_ = true;
        setWindowTitle(QString::fromStdString(window_.title()));
        const QRect geometry = toQt(window_.frame());
        if (geometry != this->geometry())
            setGeometry(geometry);
        const bool visible = window_.isVisible();
        // Only the key window is made modal while a modal session runs, so it alone blocks the
        // application's other windows.
        const Qt::WindowModality modality =
            visible && toolkit_.modalRunning() && window_.isKeyWindow() ? Qt::ApplicationModal
                                                                        : Qt::NonModal;
        if (modality != windowModality()) {
            // Qt takes a new modality only while the window is hidden.
            hide();
            setWindowModality(modality);
        }
        if (visible)
            belongToOwner();
        // Also shows the window again if the modality change above hid it.
        setVisible(visible);
        if (visible && window_.isKeyWindow()) {
            raise();
            activateWindow();
        }
        syncing_ = false;
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        // Qt must not close the window by itself: the model decides, and sync() hides the window
        // once the model has.
        event->ignore();
        Widget& content = window_.contentView();
        toolkit_.act(content, [&] {
            ToolkitModel& model = toolkit_.model();
            if (model.pressKey(window_, "\x1b"))
                return true;
            if (toolkit_.modalRunning())
                return false; // a modal dialog closes through its own buttons
            window_.orderOut();
            return true;
        });
    }
    void keyPressEvent(QKeyEvent* event) override {
        std::string key;
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            key = "\r";
        else if (event->key() == Qt::Key_Escape)
            key = "\x1b";
        else
            key = event->text().toLower().toStdString();
        // Shift is left out because the text is already lower case: Shift with S matches the same
        // key equivalent as S alone.
        const int modifiers = toolkit_.modifierBits(event->modifiers()) & ~ui::kShiftKey;
        if (key.empty() || !toolkit_.act(window_.contentView(), [&] {
                return toolkit_.model().pressKey(window_, key, modifiers);
            }))
            QWidget::keyPressEvent(event);
    }
    void moveEvent(QMoveEvent* event) override {
        QWidget::moveEvent(event);
        userFrame();
    }
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        userFrame();
    }
    // Where the user dragged or resized the window is its frame in the model,
    // told to the window's delegate as a window system would; the frames the
    // model gives it are not told back.
    void userFrame() {
        // Skips frames set by sync() and moves of a window that Qt or the model holds hidden.
        if (syncing_ || !isVisible() || !window_.isVisible())
            return;
        const ui::Rect frame = fromQt(geometry());
        if (frame == window_.frame())
            return;
        toolkit_.act(window_.contentView(), [&] {
            window_.setFrame(frame, false);
            return true;
        });
    }
    void changeEvent(QEvent* event) override {
        QWidget::changeEvent(event);
        // When the user activates the window, the model brings it to the front. A window that is
        // already key is skipped, so the model is not told what it knows.
        if (event->type() != QEvent::ActivationChange || syncing_ || !isActiveWindow() ||
            !window_.isVisible() || window_.isKeyWindow())
            return;
        toolkit_.act(window_.contentView(), [&] {
            toolkit_.model().orderFront(window_);
            return true;
        });
    }

private:
    QtToolkit& toolkit_;
    ToolkitWindow& window_;
    bool syncing_ = false;
};

QtToolkit::QtToolkit(ToolkitModel& model, QObject* parent) : QObject(parent), model_(model) {
    model_.setChangeListener([this](const Change& change) { changed(change); });
    model_.setEventSource(this);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        model_.setMainScreenVisibleFrame(fromQt(screen->availableGeometry()));
    // Lets runNextEvent() report the end of the application, so that a loop waiting on it can
    // stop.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { quitting_ = true; });
    scheduleFlush();
}

QtToolkit::~QtToolkit() {
    // Hiding a bound widget sends a leave event to the one under the pointer:
    // no gesture reaches the model any more, and no lookup meets the table
    // while it is being emptied.
    closing_ = true;
    model_.setChangeListener(nullptr);
    model_.setEventSource(nullptr);
    decltype(bindings_) bindings;
    bindings.swap(bindings_);
    bindings.clear();
    // The dialogs go after the bindings, whose widgets may sit inside them; a dialog Qt has
    // already deleted is null here, which delete accepts.
    for (auto& [window, dialog] : windows_)
        delete dialog.data();
}

void QtToolkit::mount(Widget& root, QWidget* container) {
    // A container shows one tree at a time, so an earlier one is removed first.
    unmount(container);
    mounts_.push_back({&root, container, nullptr});
    pendingStructure_ = true;
    flush();
}

void QtToolkit::unmount(QWidget* container) {
    for (auto it = mounts_.begin(); it != mounts_.end();) {
        if (it->container != container) {
            ++it;
            continue;
        }
        // The bindings are dropped before the mount, which is what still leads to their root view.
        forget(*it->root);
        it = mounts_.erase(it);
    }
}

void QtToolkit::forget(const Widget& view) {
    // Children go before their parent, so no child's binding outlives the one whose widget
    // contains it.
    for (const Widget* child : view.subviews())
        forget(*child);
    bindings_.erase(&view);
}

bool QtToolkit::accepts(const Widget& view) const {
    if (!modalRunning())
        return true;
    // During a modal session only views of the model's front window may act; a view whose root
    // belongs to no window is refused.
    const ToolkitWindow* window = view.root().ownerWindow();
    return window && !model_.windowOrder().empty() && model_.windowOrder().front() == window;
}

// Returns false when the gesture is refused, throws or reports false itself. An exception ends
// here instead of passing through Qt's event handling, and the flush and after_ still run, since
// the model may have changed part of the way.
bool QtToolkit::act(Widget& view, const std::function<bool()>& gesture) {
    if (closing_ || !accepts(view))
        return false;
    bool done = false;
    try {
        // Typing is committed first, so that a button pressed while a field is being edited sees
        // the new text.
        commitTyping(view);
        done = gesture();
    } catch (const std::exception& e) {
        std::cerr << "ovrettes-atelier: " << e.what() << "\n";
    }
    flush();
    if (after_)
        after_();
    return done;
}

// The field being edited in the target's window or panel is the one that
// holds Qt's focus there.
void QtToolkit::commitTyping(const Widget& target) {
    QWidget* root = widgetFor(target.root());
    QWidget* focused = root ? root->window()->focusWidget() : nullptr;
    if (!focused)
        return;
    for (const auto& [view, binding] : bindings_) {
        QWidget* widget = binding->widget();
        // The target itself is skipped, as its gesture brings its own text. The focus may be on an
        // inner part of a field's widget, hence the ancestor test.
        if (view == &target || !widget || (focused != widget && !widget->isAncestorOf(focused)))
            continue;
        const std::optional<std::string> typed = binding->typed();
        if (!typed)
            continue; // a view around the field
        Widget& field = binding->view();
        // Unchanged text is not entered again, and a field that is hidden or disabled takes none.
        if (*typed != field.stringValue() && &field.root() == &target.root() && field.isShown() &&
            field.isEnabled())
            model_.enterText(field, *typed);
        return;
    }
}

bool QtToolkit::commit(Widget& field, const std::string& text) {
    return act(field, [&] { return model_.enterText(field, text); });
}

bool QtToolkit::keyCommand(Widget& field, ui::TextCommand command, const std::string& typed) {
    return act(field, [&] {
        // The command must work on what the user sees, so differing text is entered before it.
        if (typed != field.stringValue())
            model_.enterText(field, typed);
        return model_.keyCommand(field, command);
    });
}

bool QtToolkit::returnInField(Widget& field, const std::string& typed) {
    return act(field, [&] {
        // The text is entered before Return reaches the window, so whatever the key triggers there
        // reads the new value. The result tells only whether the text was taken, not whether the
        // key was.
        const bool entered = model_.enterText(field, typed);
        if (ToolkitWindow* window = field.root().ownerWindow())
            model_.pressKey(*window, "\r");
        return entered;
    });
}

QWidget* QtToolkit::widgetFor(const Widget& view) const {
    auto found = bindings_.find(&view);
    return found == bindings_.end() ? nullptr : found->second->widget();
}

QWidget* QtToolkit::windowFor(const ToolkitWindow& window) const {
    auto found = windows_.find(&window);
    return found == windows_.end() ? nullptr : found->second.data();
}

// No widget is touched here: many changes in a row cost one flush, and a view reported twice is
// held once in the set.
void QtToolkit::changed(const Change& change) {
    switch (change.kind) {
    case Change::Kind::View:
        pendingViews_.insert(change.view);
        break;
    case Change::Kind::Window:
        pendingWindows_ = true;
        break;
    case Change::Kind::Cursor:
        pendingCursor_ = true;
        break;
    case Change::Kind::Structure:
        pendingStructure_ = true;
        break;
    }
    scheduleFlush();
}

void QtToolkit::scheduleFlush() {
    if (flushQueued_)
        return;
    flushQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A direct flush() may have come first and cleared the flag; the queued call then has
            // nothing to do.
            if (flushQueued_)
                flush();
        },
        Qt::QueuedConnection);
}

void QtToolkit::flush() {
    // Syncing widgets can lead back here; the inner call returns and leaves the outer one to
    // finish.
    if (flushing_)
        return;
    ++flushing_;
    // Cleared before the work, so that a change reported during it queues another flush.
    flushQueued_ = false;
    if (pendingStructure_) {
        pendingStructure_ = false;
        // A rebuild syncs every mounted view, so the single changes are covered. The windows are
        // synced afterwards because new dialogs have yet to be placed and shown.
        pendingViews_.clear();
        rebuild();
        pendingWindows_ = true;
    } else {
        // The set is moved out before the loop, so views reported while it runs go to the next
        // flush and do not disturb the iteration.
        const std::set<const Widget*> views = std::move(pendingViews_);
        pendingViews_.clear();
        for (const Widget* view : views)
            syncView(*view);
    }
    if (pendingWindows_) {
        pendingWindows_ = false;
        syncWindows();
    }
    syncFocus();
    if (pendingCursor_) {
        pendingCursor_ = false;
        if (hovered_)
            hovered_->setCursor(qtCursor(model_.currentCursor()));
        emit cursorChanged();
    }
    --flushing_;
}

void QtToolkit::rebuild() {
    // Every binding goes; the trees are read again from the model. Dialog
    // windows follow the model's windows, and their content is mounted anew,
    // since a window's content view may be another object now.
    bindings_.clear();
    // Drops mounts whose container is gone and those of dialogs, which are added again below from
    // the live windows; the panels' mounts stay.
    std::erase_if(mounts_, [this](const Mount& m) {
        return !m.container || std::any_of(windows_.begin(), windows_.end(), [&](const auto& w) {
            return w.second.data() == m.container.data();
        });
    });
    const std::vector<ToolkitWindow*> live = model_.windows();
    for (auto it = windows_.begin(); it != windows_.end();) {
        if (it->second && std::find(live.begin(), live.end(), it->first) != live.end()) {
            ++it;
            continue;
        }
        if (it->second) {
            it->second->hide();
            // Deferred because a rebuild can start in one of this dialog's own event handlers, by
            // way of act().
            it->second->deleteLater();
        }
        it = windows_.erase(it);
    }
    for (ToolkitWindow* window : live) {
        QPointer<DialogWindow>& dialog = windows_[window];
        if (!dialog)
            dialog = new DialogWindow(*this, *window);
        mounts_.push_back({&window->contentView(), dialog.data(), nullptr});
    }
    for (Mount& m : mounts_) {
        // Forgetting the last responder makes syncFocus() set the focus again, on the new widgets.
        m.focus = nullptr;
        build(*m.root, m.container);
    }
}

void QtToolkit::syncView(const Widget& view) {
    auto found = bindings_.find(&view);
    // A binding whose sync() returns false ends the descent, and its subviews are not visited.
    if (found == bindings_.end() || !found->second->sync())
        return;
    for (const Widget* child : view.subviews())
        syncView(*child);
}

void QtToolkit::build(Widget& view, QWidget* parent) {
    std::unique_ptr<ViewBinding> binding = makeBinding(*this, view, parent);
    QWidget* widget = binding->widget();
    binding->sync();
    bindings_[&view] = std::move(binding);
    // The children's widgets are created inside this view's widget, so a parent must be built
    // before them.
    for (Widget* child : view.subviews())
        build(*child, widget);
}

void QtToolkit::syncWindows() {
    for (auto& [window, dialog] : windows_)
        if (dialog)
            dialog->sync();
}

void QtToolkit::syncFocus() {
    for (Mount& m : mounts_) {
        const Widget* responder = model_.firstResponder(*m.root);
        // Focus moves only when the model's first responder has changed since the last look, so a
        // flush for some other reason does not pull it back from where the user put it.
        if (responder == m.focus)
            continue;
        m.focus = responder;
        auto found = bindings_.find(responder);
        if (found == bindings_.end())
            continue;
        if (QWidget* target = found->second->focusTarget())
            target->setFocus(Qt::OtherFocusReason);
        found->second->syncSelection();
    }
}

bool QtToolkit::runNextEvent() {
    if (quitting_)
        return false;
    // Pending changes are shown before the wait, which may last until the user does something.
    flush();
    QEventLoop loop;
    loop.processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return !quitting_;
}

} // namespace platform
