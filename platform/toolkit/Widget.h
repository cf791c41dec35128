#pragma once
// A view or control of the toolkit model: the single source of truth for its
// state. The plug-in sees it through ui::View / ui::Control; the host, the
// script player and the desktop front end use the model side below.

#include "host/ui/Control.h"
#include "host/ui/Interface.h"
#include "platform/toolkit/RecordingDrawing.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

class ToolkitModel;
class ToolkitWindow;

struct ControlItem {
    std::string title;
    int tag = 0;
    bool enabled = true;
    bool checked = false;
    bool separator = false;
};

struct CursorRect {
    ui::Rect rect;
    const ui::Cursor* cursor = nullptr;
};

// The number at the start of a text ("12,5 pt" is 12, "-3e2x" is −300); 0
// when it has none. Leading spaces are skipped; a comma ends the number.
double leadingNumber(const std::string& text);

class Widget final : public ui::Control {
public:
    // A plain or program-drawn view when `kind` is empty, else a control.
    Widget(ToolkitModel& model, std::string name, std::optional<ui::ControlKind> kind,
           const ui::Rect& frame);
    ~Widget();
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;

    // ui::View
    const std::string& name() const override { return name_; }
    ui::Rect frame() const override { return frame_; }
    void setFrame(const ui::Rect& frame) override;
    ui::Rect bounds() const override { return {{0, 0}, frame_.size}; }
    bool isHidden() const override { return hidden_; }
    void setHidden(bool hidden) override;
    const std::string& toolTip() const override { return toolTip_; }
    void setToolTip(const std::string& text) override;
    bool needsDisplay() const override { return needsDisplay_; }
    void setNeedsDisplay(bool needed = true) override;
    void addSubview(ui::View& view) override;
    void removeFromSuperview() override;
    ui::View* superview() const override;
    ui::Window* window() const override;
    bool hasFocus() const override;
    void addTrackingArea(const ui::TrackingArea& area) override;
    void removeAllTrackingAreas() override;
    void addCursorRect(const ui::Rect& rect, const ui::Cursor& cursor) override;

    // ui::Control. A view is never handed out as a control; its kind() reads Label.
    ui::ControlKind kind() const override { return kind_.value_or(ui::ControlKind::Label); }
    std::string stringValue() const override;
    void setStringValue(const std::string& text) override;
    int intValue() const override;
    void setIntValue(int value) override;
    double doubleValue() const override;
    void setDoubleValue(double value) override;
    const std::string& title() const override { return title_; }
    void setTitle(const std::string& title) override;
    int state() const override { return state_; }
    void setState(int state) override;
    bool isEnabled() const override { return enabled_; }
    void setEnabled(bool enabled) override;
    double minValue() const override { return min_; }
    double maxValue() const override { return max_; }
    void setMinValue(double value) override;
    void setMaxValue(double value) override;
    int numberOfItems() const override { return static_cast<int>(items_.size()); }
    std::string itemTitle(int index) const override;
    void setItemTitle(int index, const std::string& title) override;
    void addItem(const std::string& title) override;
    void insertItem(const std::string& title, int index) override;
    void removeItem(int index) override;
    void removeAllItems() override;
    bool isItemEnabled(int index) const override;
    void setItemEnabled(int index, bool enabled) override;
    bool isItemChecked(int index) const override;
    void setItemChecked(int index, bool checked) override;
    int itemTag(int index) const override;
    void setItemTag(int index, int tag) override;
    int selectedIndex() const override { return selected_; }
    void selectItem(int index) override;
    int selectedTag() const override;
    bool selectItemWithTag(int tag) override;
    void selectText() override;
    ui::TextRange selectedRange() const override { return selection_; }
    void setSelectedRange(ui::TextRange range) override;
    ui::Color textColor() const override { return textColor_; }
    void setTextColor(const ui::Color& color) override;
    ui::Color backgroundColor() const override { return backgroundColor_; }
    void setBackgroundColor(const ui::Color& color) override;
    const std::string& imageName() const override { return imageName_; }
    void setImageName(const std::string& fileName) override;
    void setKeyEquivalent(const std::string& key, int modifiers = 0) override;
    void performClick() override;
    void sendAction() override;

    // Model side.
    std::optional<ui::ControlKind> controlKind() const { return kind_; }
    bool isControl() const { return kind_.has_value(); }
    bool is(ui::ControlKind kind) const { return kind_ == kind; }
    // Text fields, combo boxes and text views: they take the keyboard focus.
    bool isEditableText() const;
    // Editable text, and drawn views whose behaviour accepts first responder.
    bool acceptsFocus() const;
    // Not hidden, no hidden superview, and its window (if any) on screen.
    bool isShown() const;

    Widget* parent() const { return parent_; }
    const std::vector<Widget*>& subviews() const { return subviews_; }
    // The top of its view tree (a window's content view, a panel's view).
    const Widget& root() const;
    Widget& root();
    // Set on a window's content view.
    ToolkitWindow* ownerWindow() const { return ownerWindow_; }
    void setOwnerWindow(ToolkitWindow* window) { ownerWindow_ = window; }

    void setAction(std::string action, ui::Controller* controller);
    const std::string& action() const { return action_; }
    // The plug-in's callback objects: the plug-in owns them, the view only
    // points at them until it is destroyed with its interface.
    ui::DrawnView* drawnView() const { return drawnView_; }
    void setDrawnView(ui::DrawnView* view);
    ui::SliderCell* sliderCell() const { return sliderCell_; }
    void setSliderCell(ui::SliderCell* cell);
    ui::TextCommandDelegate* delegate() const { return delegate_; }
    void setDelegate(ui::TextCommandDelegate* delegate) { delegate_ = delegate; }

    const std::vector<ControlItem>& items() const { return items_; }
    void setItems(std::vector<ControlItem> items);
    const std::vector<ui::TrackingArea>& trackingAreas() const { return trackingAreas_; }
    // Whether a tracking area reports events of `option` now (its window key).
    bool tracks(int option) const;
    const std::vector<CursorRect>& cursorRects() const { return cursorRects_; }
    // Clears the cursor rectangles and asks the behaviour for new ones.
    void resetCursorRects();
    const std::string& keyEquivalent() const { return keyEquivalent_; }
    int keyEquivalentModifiers() const { return keyModifiers_; }

    // Sliders: the knob's width along the bar, and its rectangle for the value.
    double knobThickness() const { return knobThickness_; }
    void setKnobThickness(double thickness) { knobThickness_ = thickness; }
    ui::Rect knobRect() const;
    // Clears the needs-display flag after drawing, without a change notice,
    // and keeps what was drawn.
    void markDisplayed(std::vector<DrawOp> drawing = {}) {
        needsDisplay_ = false;
        lastDrawing_ = std::move(drawing);
        displayed_ = true;
    }
    // The operations of the last display; whether there was one.
    const std::vector<DrawOp>& lastDrawing() const { return lastDrawing_; }
    bool displayed() const { return displayed_; }

private:
    void changed();
    bool validItem(int index) const { return index >= 0 && index < numberOfItems(); }
    double clamp(double value) const;

    ToolkitModel& model_;
    std::string name_;
    std::optional<ui::ControlKind> kind_;
    ui::Rect frame_;
    bool hidden_ = false;
    std::string toolTip_;
    bool needsDisplay_ = true;
    bool displayed_ = false;
    std::vector<DrawOp> lastDrawing_;
    Widget* parent_ = nullptr;
    std::vector<Widget*> subviews_;
    ToolkitWindow* ownerWindow_ = nullptr;
    std::vector<ui::TrackingArea> trackingAreas_;
    std::vector<CursorRect> cursorRects_;

    std::string text_;
    double value_ = 0;
    double min_ = 0;
    double max_ = 1;
    double knobThickness_ = 12;
    std::string title_;
    int state_ = 0;
    bool enabled_ = true;
    std::vector<ControlItem> items_;
    int selected_ = -1;
    ui::TextRange selection_;
    ui::Color textColor_{0, 0, 0, 1};
    ui::Color backgroundColor_{1, 1, 1, 1};
    std::string imageName_;
    std::string keyEquivalent_;
    int keyModifiers_ = 0;

    std::string action_;
    ui::Controller* controller_ = nullptr;
    ui::DrawnView* drawnView_ = nullptr;
    ui::SliderCell* sliderCell_ = nullptr;
    ui::TextCommandDelegate* delegate_ = nullptr;
};

} // namespace platform
