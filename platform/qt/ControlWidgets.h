#pragma once
// The Qt widget of each view and control kind of the toolkit model, and the
// binding that keeps it in step: sync() copies the model's state into the
// widget; the widget's user signals call the model's gesture operations
// through the QtToolkit.

#include "platform/toolkit/Widget.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>
#include <string>

namespace platform {

class QtToolkit;

class ViewBinding : public QObject {
public:
    ViewBinding(QtToolkit& toolkit, Widget& view, QWidget* widget);
    // Hides the widget and deletes it once control is back in the event loop
    // that made it, so that a widget whose signal is being handled survives.
    ~ViewBinding() override;
    ViewBinding(const ViewBinding&) = delete;
    ViewBinding& operator=(const ViewBinding&) = delete;

    Widget& view() const { return view_; }
    QWidget* widget() const { return widget_; }
    // The whole state: frame, hidden, tooltip, enabled, value; repaints a
    // view that needs display. True when the view's height is not the one
    // of the last sync: its subviews, placed from its bottom, then move on
    // screen.
    bool sync();
    // The widget that takes the keyboard focus for the view.
    virtual QWidget* focusTarget() const { return widget_; }
    // Shows the model's text selection (a field given the focus).
    virtual void syncSelection() {}
    // What the user typed into an editable text and has not committed yet
    // (the widget's text); nothing for other kinds.
    virtual std::optional<std::string> typed() const { return std::nullopt; }

protected:
    virtual void syncValue() {}

    QtToolkit& toolkit_;
    Widget& view_;
    QPointer<QWidget> widget_;

private:
    double height_ = -1; // at the last sync
};

// The binding of `view`, its widget made a child of `parent`.
std::unique_ptr<ViewBinding> makeBinding(QtToolkit& toolkit, Widget& view, QWidget* parent);

} // namespace platform
