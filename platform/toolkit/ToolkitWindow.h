#pragma once
// A dialog window of the toolkit model. Key and main status belong to the
// model's window order: the front visible window is both.

#include "host/ui/Window.h"
#include "platform/toolkit/Widget.h"

#include <memory>
#include <string>

namespace platform {

class ToolkitModel;

class ToolkitWindow final : public ui::Window {
public:
    ToolkitWindow(ToolkitModel& model, std::string name, const ui::Rect& frame);
    ToolkitWindow(const ToolkitWindow&) = delete;
    ToolkitWindow& operator=(const ToolkitWindow&) = delete;

    const std::string& name() const override { return name_; }
    ui::Rect frame() const override { return frame_; }
    void setFrame(const ui::Rect& frame, bool animate) override;
    Widget& contentView() override { return *content_; }
    const std::string& title() const override { return title_; }
    void setTitle(const std::string& title) override;
    bool isVisible() const override { return visible_; }
    bool isKeyWindow() const override;
    bool isMainWindow() const override { return isKeyWindow(); }
    void makeKeyAndOrderFront() override;
    void orderOut() override;
    void setDefaultButton(ui::Control* button) override;
    Widget* defaultButton() const override { return defaultButton_; }

    // Model side.
    const Widget& content() const { return *content_; }
    void setVisible(bool visible) { visible_ = visible; }
    // The plug-in owns its delegate; the window only points at it.
    ui::WindowDelegate* delegate() const { return delegate_; }
    void setDelegate(ui::WindowDelegate* delegate) { delegate_ = delegate; }

private:
    ToolkitModel& model_;
    std::string name_;
    ui::Rect frame_;
    std::string title_;
    bool visible_ = false;
    std::unique_ptr<Widget> content_;
    Widget* defaultButton_ = nullptr;
    ui::WindowDelegate* delegate_ = nullptr;
};

} // namespace platform
