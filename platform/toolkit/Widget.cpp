/*
 * Holds the state of one view or control and keeps it consistent while callers edit it. The
 * control kind decides which field the shared value accessors use: a slider its number, a button
 * its state, a list control its selected index, the rest their text. Setters store first and then
 * report through changed(), so the model finds finished state. Views form a tree of non-owning
 * pointers whose root carries the window; visibility, focus and tracking are answered by climbing
 * to it. Callbacks into the plug-in go through the model's callPlugin.
 */
#include "platform/toolkit/Widget.h"

#include "platform/toolkit/ToolkitModel.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <utility>

namespace platform {

namespace {

// Characters, not bytes: continuation bytes are not counted.
int characterCount(const std::string& utf8) {
    return static_cast<int>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        // UTF-8 continuation bytes have the form 10xxxxxx, so a two-byte "é" counts once. Text
        // selections are measured in this unit, not in bytes.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// %g keeps six significant digits and drops trailing zeros: 0.5 gives "0.5", 1234567 gives
// "1.23457e+06". A slider value read back as text can thus be rounded.
std::string formatG(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

bool isButton(std::optional<ui::ControlKind> kind) {
    return kind == ui::ControlKind::Button || kind == ui::ControlKind::ImageButton ||
           kind == ui::ControlKind::TwoStateButton;
}

// A number as the nearest int, truncated towards zero (NaN reads 0).
int toInt(double value) {
    constexpr double low = std::numeric_limits<int>::min();
    constexpr double high = std::numeric_limits<int>::max();
    // NaN is handled first because clamping would not remove it. The clamp comes before the cast,
    // since converting an out-of-range double to int is undefined.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, low, high));
}

bool hasItems(std::optional<ui::ControlKind> kind) {
    return kind == ui::ControlKind::PopUpButton || kind == ui::ControlKind::Matrix;
}

} // namespace

// Scans by hand for sign, digits, fraction and exponent, then converts just that stretch. At least
// one digit is needed before or after the point: ".5" reads 0.5, while "-" and "." read 0.
double leadingNumber(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    const std::size_t start = i;
    auto digits = [&] {
        const std::size_t from = i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
            ++i;
        return i > from;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    bool any = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        any = digits() || any;
    }
    if (!any)
        return 0;
    // An exponent counts only if digits follow it. For "3em" the scan passes the "e", finds no
    // digit and steps back here, so the result is 3.
    const std::size_t mantissaEnd = i;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (!digits())
            i = mantissaEnd;
    }
    // Only the characters checked above reach strtod, so no locale, hex or
    // "inf" reading can slip in.
    return std::strtod(text.substr(start, i - start).c_str(), nullptr);
}

Widget::Widget(ToolkitModel& model, std::string name, std::optional<ui::ControlKind> kind,
               const ui::Rect& frame)
    : model_(model), name_(std::move(name)), kind_(kind), frame_(frame) {
    // Sliders start with the range 0 to 100; other kinds keep the default 0 to 1.
    if (kind_ == ui::ControlKind::Slider)
        max_ = 100;
}

Widget::~Widget() {
    // The model is told while the widget's members still exist, so it must outlive its widgets.
    model_.forgetView(*this);
}

void Widget::changed() {
    model_.viewChanged(*this);
}

bool Widget::isEditableText() const {
    return kind_ == ui::ControlKind::TextField || kind_ == ui::ControlKind::ComboBox ||
           kind_ == ui::ControlKind::TextView;
}

bool Widget::acceptsFocus() const {
    return isEditableText() || (drawnView_ && model_.callPlugin("drawn view", name_, false, [&] {
               return drawnView_->acceptsFirstResponder();
           }));
}

// Climbs from the view to its root and stops at the first hidden view. The window is consulted at
// the root; a tree without a window counts as shown unless something in it is hidden.
bool Widget::isShown() const {
    const Widget* w = this;
    for (; w; w = w->parent_) {
        if (w->hidden_)
            return false;
        if (!w->parent_ && w->ownerWindow_)
            return w->ownerWindow_->isVisible();
    }
    return true;
}

const Widget& Widget::root() const {
    const Widget* w = this;
    while (w->parent_)
        w = w->parent_;
    return *w;
}

Widget& Widget::root() {
    // Reuses the const walk. Casting const away is sound because this overload is called on a
    // non-const widget.
    return const_cast<Widget&>(std::as_const(*this).root());
}

void Widget::setFrame(const ui::Rect& frame) {
    frame_ = frame;
    needsDisplay_ = true;
    // Cursor rectangles may depend on the view's size, so the behaviour supplies them again, after
    // frame_ has the new value.
    resetCursorRects();
    changed();
}

void Widget::setHidden(bool hidden) {
    hidden_ = hidden;
    changed();
}

void Widget::setToolTip(const std::string& text) {
    toolTip_ = text;
    changed();
}

void Widget::setNeedsDisplay(bool needed) {
    needsDisplay_ = needed;
    changed();
}

void Widget::addSubview(ui::View& view) {
    auto* child = dynamic_cast<Widget*>(&view);
    if (!child || child == this)
        return;
    // Without this walk a cycle could form, and root() and isShown() would loop forever.
    for (const Widget* w = this; w; w = w->parent_)
        if (w == child)
            return; // a view cannot hold its own ancestor
    // Detaching first keeps a view in one parent's list at most. Adding a view again to the same
    // parent moves it to the end.
    child->removeFromSuperview();
    subviews_.push_back(child);
    child->parent_ = this;
    model_.structureChanged();
}

void Widget::removeFromSuperview() {
    if (!parent_)
        return;
    // Focus is cleared while the view is still linked to its parent, because afterwards root()
    // would give this view instead of the old tree's top.
    model_.clearFocusWithin(*this);
    auto& siblings = parent_->subviews_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    model_.structureChanged();
}

ui::View* Widget::superview() const {
    return parent_;
}

ui::Window* Widget::window() const {
    return root().ownerWindow_;
}

bool Widget::hasFocus() const {
    const Widget& top = root();
    // Being first responder in its own tree is not enough: that tree must also be the key one.
    return model_.firstResponder(top) == this && model_.isKeyRoot(top);
}

void Widget::addTrackingArea(const ui::TrackingArea& area) {
    trackingAreas_.push_back(area);
}

void Widget::removeAllTrackingAreas() {
    trackingAreas_.clear();
}

bool Widget::tracks(int option) const {
    const bool key = model_.isKeyRoot(root());
    return std::any_of(trackingAreas_.begin(), trackingAreas_.end(), [&](const auto& area) {
        // An area matches if it shares a bit with the option. Outside the key tree it must also
        // carry kTrackActiveAlways.
        return (area.options & option) && (key || (area.options & ui::kTrackActiveAlways));
    });
}

void Widget::addCursorRect(const ui::Rect& rect, const ui::Cursor& cursor) {
    // The cursor is kept by address, so it has to outlive the rectangle entry.
    cursorRects_.push_back({rect, &cursor});
}

void Widget::resetCursorRects() {
    cursorRects_.clear();
    if (drawnView_)
        model_.callPlugin("drawn view", name_, [&] { drawnView_->resetCursorRects(*this); });
}

// Buttons give their state as a number, not their title. Lists give the selected item's title, or
// an empty string when nothing is selected.
std::string Widget::stringValue() const {
    if (kind_ == ui::ControlKind::Slider)
        return formatG(value_);
    if (isButton(kind_))
        return std::to_string(state_);
    if (hasItems(kind_))
        return itemTitle(selected_);
    return text_;
}

void Widget::setStringValue(const std::string& text) {
    if (kind_ == ui::ControlKind::Slider) {
        value_ = clamp(leadingNumber(text));
    } else if (isButton(kind_)) {
        state_ = static_cast<int>(leadingNumber(text));
    } else if (hasItems(kind_)) {
        // The first item with this exact title is selected. An unknown title keeps the current
        // selection, unlike selectItem, which clears it for a bad index.
        auto it = std::find_if(items_.begin(), items_.end(),
                               [&](const ControlItem& item) { return item.title == text; });
        if (it != items_.end())
            selected_ = static_cast<int>(it - items_.begin());
    } else {
        text_ = text;
        // The caret goes to the end of the new text.
        selection_ = {characterCount(text_), 0};
    }
    needsDisplay_ = true;
    changed();
}

int Widget::intValue() const {
    if (kind_ == ui::ControlKind::Slider)
        return toInt(value_);
    if (isButton(kind_))
        return state_;
    if (hasItems(kind_))
        return selected_;
    // Text is parsed and then truncated: "12.9 pt" gives 12, and text without a leading number
    // gives 0.
    return toInt(leadingNumber(text_));
}

void Widget::setIntValue(int value) {
    if (kind_ == ui::ControlKind::Slider)
        setDoubleValue(value);
    else if (isButton(kind_))
        setState(value);
    else if (hasItems(kind_))
        selectItem(value);
    else
        setStringValue(std::to_string(value));
}

double Widget::doubleValue() const {
    if (kind_ == ui::ControlKind::Slider)
        return value_;
    if (isButton(kind_) || hasItems(kind_))
        return intValue();
    return leadingNumber(text_);
}

void Widget::setDoubleValue(double value) {
    if (kind_ == ui::ControlKind::Slider) {
        value_ = clamp(value);
        needsDisplay_ = true;
        changed();
    } else if (isButton(kind_) || hasItems(kind_)) {
        // Buttons and lists work in whole numbers, so the fraction is dropped: 2.7 selects index
        // 2.
        setIntValue(static_cast<int>(value));
    } else {
        setStringValue(formatG(value));
    }
}

void Widget::setTitle(const std::string& title) {
    title_ = title;
    changed();
}

void Widget::setState(int state) {
    state_ = state;
    needsDisplay_ = true;
    changed();
}

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
    needsDisplay_ = true;
    changed();
}

double Widget::clamp(double value) const {
    // The order of the arguments matters for NaN: std::min then returns max_, so a NaN value ends
    // at the upper limit and is never stored.
    return std::max(min_, std::min(max_, value));
}

void Widget::setMinValue(double value) {
    min_ = value;
    // Keeps min_ <= max_ by pushing the other limit along, then pulls the value into the new
    // range. With 0 to 1 and value 0, a minimum of 5 makes both the maximum and the value 5.
    max_ = std::max(max_, min_);
    value_ = clamp(value_);
    changed();
}

void Widget::setMaxValue(double value) {
    max_ = value;
    // The mirror case: a maximum below min_ drags the minimum down with it.
    min_ = std::min(min_, max_);
    value_ = clamp(value_);
    changed();
}

std::string Widget::itemTitle(int index) const {
    return validItem(index) ? items_[index].title : std::string();
}

void Widget::setItemTitle(int index, const std::string& title) {
    if (!validItem(index))
        return;
    items_[index].title = title;
    changed();
}

void Widget::addItem(const std::string& title) {
    insertItem(title, numberOfItems());
}

void Widget::insertItem(const std::string& title, int index) {
    // An index equal to the item count is allowed and appends.
    if (index < 0 || index > numberOfItems())
        return;
    items_.insert(items_.begin() + index, ControlItem{title});
    // Keeps the same item selected. With index 2 selected, inserting at 1 makes it 3; the "no
    // selection" value -1 is never shifted, as index is at least 0.
    if (selected_ >= index)
        ++selected_;
    changed();
}

void Widget::removeItem(int index) {
    if (!validItem(index))
        return;
    items_.erase(items_.begin() + index);
    // Removing the selected item clears the selection. Removing an earlier one moves the index
    // down, so it still points at the same item.
    if (selected_ == index)
        selected_ = -1;
    else if (selected_ > index)
        --selected_;
    changed();
}

void Widget::removeAllItems() {
    items_.clear();
    selected_ = -1;
    changed();
}

void Widget::setItems(std::vector<ControlItem> items) {
    items_ = std::move(items);
    // The old index would refer to an unrelated item in the new list.
    selected_ = -1;
    changed();
}

bool Widget::isItemEnabled(int index) const {
    return validItem(index) && items_[index].enabled;
}

void Widget::setItemEnabled(int index, bool enabled) {
    if (!validItem(index))
        return;
    items_[index].enabled = enabled;
    changed();
}

bool Widget::isItemChecked(int index) const {
    return validItem(index) && items_[index].checked;
}

void Widget::setItemChecked(int index, bool checked) {
    if (!validItem(index))
        return;
    items_[index].checked = checked;
    changed();
}

int Widget::itemTag(int index) const {
    return validItem(index) ? items_[index].tag : 0;
}

void Widget::setItemTag(int index, int tag) {
    if (!validItem(index))
        return;
    items_[index].tag = tag;
    changed();
}

void Widget::selectItem(int index) {
    // An index outside the list clears the selection.
    selected_ = validItem(index) ? index : -1;
    needsDisplay_ = true;
    changed();
}

int Widget::selectedTag() const {
    // Gives -1 with no selection, whereas itemTag gives 0 for a bad index. An item may itself
    // carry the tag -1, so selectedIndex() is the sure test.
    return validItem(selected_) ? items_[selected_].tag : -1;
}

// With duplicate tags the first item wins. If none matches, the selection stays and false is
// returned.
bool Widget::selectItemWithTag(int tag) {
    auto it = std::find_if(items_.begin(), items_.end(),
                           [&](const ControlItem& item) { return item.tag == tag; });
    if (it == items_.end())
        return false;
    selectItem(static_cast<int>(it - items_.begin()));
    return true;
}

void Widget::selectText() {
    if (!isEditableText())
        return;
    // The selection covers the whole text before the widget is made first responder.
    selection_ = {0, characterCount(text_)};
    model_.setFirstResponder(*this);
}

void Widget::setSelectedRange(ui::TextRange range) {
    const int length = characterCount(text_);
    // The location is limited first because the room left for the length depends on it. In a
    // five-character text, location 3 with length 10 becomes location 3 with length 2.
    range.location = std::clamp(range.location, 0, length);
    range.length = std::clamp(range.length, 0, length - range.location);
    selection_ = range;
    changed();
}

void Widget::setTextColor(const ui::Color& color) {
    textColor_ = color;
    needsDisplay_ = true;
    changed();
}

void Widget::setBackgroundColor(const ui::Color& color) {
    backgroundColor_ = color;
    needsDisplay_ = true;
    changed();
}

void Widget::setImageName(const std::string& fileName) {
    imageName_ = fileName;
    needsDisplay_ = true;
    changed();
}

void Widget::setKeyEquivalent(const std::string& key, int modifiers) {
    keyEquivalent_ = key;
    keyModifiers_ = modifiers;
}

void Widget::performClick() {
    if (!enabled_)
        return;
    // The state flips before the action is sent, so the controller reads the new one. Any nonzero
    // state turns to 0.
    if (kind_ == ui::ControlKind::TwoStateButton)
        setState(state_ ? 0 : 1);
    sendAction();
}

void Widget::sendAction() {
    // Needs both a controller and an action name. The enabled flag is not checked here but in
    // performClick().
    if (controller_ && !action_.empty())
        model_.callPlugin("action", name_, [&] { controller_->action(action_, *this); });
}

void Widget::setAction(std::string action, ui::Controller* controller) {
    action_ = std::move(action);
    controller_ = controller;
}

void Widget::setDrawnView(ui::DrawnView* view) {
    drawnView_ = view;
    if (drawnView_) {
        // The behaviour learns of its view before it is asked for cursor rectangles. Null just
        // detaches it.
        model_.callPlugin("drawn view", name_, [&] { drawnView_->attached(*this); });
        resetCursorRects();
    }
}

void Widget::setSliderCell(ui::SliderCell* cell) {
    sliderCell_ = cell;
    if (sliderCell_)
        model_.callPlugin("slider cell", name_, [&] { sliderCell_->attached(*this); });
}

// The knob travels over the width minus its own thickness, so it stays inside the frame. With
// width 112, knob 12, range 0 to 100 and value 25, t is 0.25 and x is 25. An empty range puts it
// at the left and avoids dividing by zero.
ui::Rect Widget::knobRect() const {
    const double knob = std::min(knobThickness_, frame_.size.width);
    const double span = max_ - min_;
    const double t = span > 0 ? (value_ - min_) / span : 0;
    return {{t * (frame_.size.width - knob), 0}, {knob, frame_.size.height}};
}

} // namespace platform
