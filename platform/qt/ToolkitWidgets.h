#pragma once
// The Qt face of the toolkit model. Every view tree it is asked to show (a
// host panel's view, each dialog window's content) becomes real Qt widgets,
// one per view and control; the model stays the single source of truth:
// what the user does goes to the model's gesture operations, and the
// model's change listener brings the widgets back in step (at the next turn
// of the event loop, or at once after a gesture). Dialog windows are Qt
// windows, application-modal while the plug-in runs them modally; the
// modal run's nested loop takes its events from Qt's event loop.

#include "platform/qt/QtEvents.h"
#include "platform/qt/QtImages.h"
#include "platform/toolkit/ToolkitModel.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

class QWidget;

namespace platform {

class ViewBinding;
class DialogWindow;

class QtToolkit final : public QObject, public EventSource {
    Q_OBJECT
public:
    // Becomes the model's change listener and event source, and gives it the
    // main screen's visible frame, until it is destroyed.
    explicit QtToolkit(ToolkitModel& model, QObject* parent = nullptr);
    ~QtToolkit() override;
    QtToolkit(const QtToolkit&) = delete;
    QtToolkit& operator=(const QtToolkit&) = delete;

    ToolkitModel& model() const { return model_; }

    // Shows the view tree of `root` in `container`, its top-left corner at
    // the container's, until unmount or the container goes.
    void mount(Widget& root, QWidget* container);
    void unmount(QWidget* container);
    // Run after every gesture that reached the model (the host's drivers
    // record undo steps and repaint there).
    void setAfterGesture(std::function<void()> after) { after_ = std::move(after); }

    // Whether a modal run is under way.
    bool modalRunning() const { return model_.modalDepth() > 0; }
    // Whether the user may act on `view` now: not while a modal run waits
    // for another window.
    bool accepts(const Widget& view) const;
    // Runs one user gesture on `view` (a call of a gesture operation of the
    // model); refused while accepts() says no. What was typed into another
    // field of the same window or panel and not committed yet is committed
    // first, as ending the edit does. A toolkit error or a failure thrown by
    // the plug-in is reported on standard error. Afterwards the widgets are
    // brought in step and the after-gesture hook runs.
    bool act(Widget& view, const std::function<bool()>& gesture);
    // Types `text` into a field and commits it, as Return does.
    bool commit(Widget& field, const std::string& text);
    // A key command to a field; text typed but not committed yet is
    // committed first, as ending the edit does.
    bool keyCommand(Widget& field, ui::TextCommand command, const std::string& typed);
    // Return in a field: commits it, then the field's window (if any) takes
    // Return (its default button).
    bool returnInField(Widget& field, const std::string& typed);

    // Brings the widgets in step with what changed in the model.
    void flush();
    // The widget showing a view, the window showing a dialog; null for none.
    QWidget* widgetFor(const Widget& view) const;
    QWidget* windowFor(const ToolkitWindow& window) const;
    // The Qt picture of a toolkit cursor.
    const QCursor& qtCursor(const ui::Cursor& cursor) { return cursors_.cursor(cursor); }
    // The drawn view the pointer is over, which shows the model's cursor.
    void setHoveredView(QWidget* widget) { hovered_ = widget; }

    // Which key stands for Option (Alt unless the user chose Meta), and the
    // host's modifier bits of Qt's modifiers by that choice.
    OptionKey optionKey() const { return optionKey_; }
    void setOptionKey(OptionKey key) { optionKey_ = key; }
    int modifierBits(Qt::KeyboardModifiers modifiers) const {
        return platform::modifierBits(modifiers, optionKey_);
    }

    // The document window: the dialogs are transient for it, so that a
    // window manager keeps them above it.
    void setOwnerWindow(QWidget* owner) { owner_ = owner; }
    QWidget* ownerWindow() const { return owner_; }

    // Ends the modal runs waiting for events (the application quits).
    void abortModalRuns() { quitting_ = true; }
    bool runNextEvent() override;

signals:
    // The model's current cursor changed.
    void cursorChanged();

private:
    struct Mount {
        Widget* root = nullptr;
        QPointer<QWidget> container;
        const Widget* focus = nullptr; // the first responder last given the Qt focus
    };

    void commitTyping(const Widget& target);
    void changed(const Change& change);
    void scheduleFlush();
    void rebuild();
    void build(Widget& view, QWidget* parent);
    // A view whose height changed places its subviews again.
    void syncView(const Widget& view);
    void forget(const Widget& root);
    void syncWindows();
    void syncFocus();

    ToolkitModel& model_;
    std::function<void()> after_;
    std::vector<Mount> mounts_;
    std::map<const Widget*, std::unique_ptr<ViewBinding>> bindings_;
    std::map<const ToolkitWindow*, QPointer<DialogWindow>> windows_;
    CursorCache cursors_;
    QPointer<QWidget> hovered_;
    QPointer<QWidget> owner_;
    OptionKey optionKey_ = OptionKey::Alt;

    std::set<const Widget*> pendingViews_;
    bool pendingStructure_ = true;
    bool pendingWindows_ = true;
    bool pendingCursor_ = false;
    bool flushQueued_ = false;
    bool quitting_ = false;
    bool closing_ = false; // the widgets are being taken down
    int flushing_ = 0;
};

} // namespace platform
