/*
 * Implements a dialog window as a frame, a title and one content widget that fills it. Setters
 * store the new state first and then notify the model, which also keeps the window order; showing,
 * hiding and key status are therefore delegated to it. The model must outlive the window, which
 * holds a reference.
 */
#include "platform/toolkit/ToolkitWindow.h"

#include "platform/toolkit/ToolkitModel.h"

namespace platform {

ToolkitWindow::ToolkitWindow(ToolkitModel& model, std::string name, const ui::Rect& frame)
    : model_(model), name_(std::move(name)), frame_(frame),
      content_(std::make_unique<Widget>(model, std::string(), std::nullopt,
                                        ui::Rect{{0, 0}, frame.size})) {
    // Widget::window() climbs to this root view to find its window.
    content_->setOwnerWindow(this);
}

// The model has no animation: the frame changes at once.
void ToolkitWindow::setFrame(const ui::Rect& frame, bool) {
    // Compared before frame_ is overwritten. A pure move leaves the content view alone.
    const bool moved = frame.origin != frame_.origin;
    frame_ = frame;
    if (content_->frame().size != frame.size)
        content_->setFrame({{0, 0}, frame.size});
    model_.windowChanged(*this);
    if (moved && delegate_)
        model_.callPlugin("window delegate", name_, [&] { delegate_->windowDidMove(*this); });
}

void ToolkitWindow::setTitle(const std::string& title) {
    title_ = title;
    model_.windowChanged(*this);
}

bool ToolkitWindow::isKeyWindow() const {
    return !model_.windowOrder().empty() && model_.windowOrder().front() == this;
}

void ToolkitWindow::makeKeyAndOrderFront() {
    model_.orderFront(*this);
}

void ToolkitWindow::orderOut() {
    model_.orderOut(*this);
}

// Both buttons are told: the faces show which one Return presses.
void ToolkitWindow::setDefaultButton(ui::Control* button) {
    Widget* before = defaultButton_;
    // Null, or a control that is no Widget, leaves no default button.
    defaultButton_ = dynamic_cast<Widget*>(button);
    if (before == defaultButton_)
        return;
    for (const Widget* b : {before, defaultButton_})
        if (b)
            model_.viewChanged(*b);
}

} // namespace platform
