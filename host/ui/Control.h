#pragma once
// Controls: the views that hold a value and send an action to the
// interface's controller (Controller::action, by the action name the
// interface file gives the control).
//
// Strings are UTF-8. Every setter takes effect at once; the toolkit redraws
// what changed.

#include "host/ui/Drawing.h"
#include "host/ui/View.h"

#include <string>

namespace ui {

enum class ControlKind {
    TextField,      // editable one-line text; Return commits (action)
    ComboBox,       // editable text with a list of items
    PopUpButton,    // a menu of items, one selected
    Matrix,         // one row of radio cells: the items are the columns
    Button,         // push button
    ImageButton,    // a family's choice button showing an image: state 0 chosen, 1 not
    TwoStateButton, // check box or toggle: a click flips the state 0 ↔ 1
    Slider,         // a value between a minimum and a maximum
    TextView,       // multi-line text
    Label,          // text that cannot be edited
    ImageView,      // an image
};

// Editing commands a text field passes to its delegate before acting on them.
enum class TextCommand {
    MoveUp,                     // moveUp:
    MoveDown,                   // moveDown:
    MoveUpAndModifySelection,   // moveUpAndModifySelection: (Shift-Up)
    MoveDownAndModifySelection, // moveDownAndModifySelection: (Shift-Down)
    InsertTab,                  // insertTab:
    InsertBacktab,              // insertBacktab: (Shift-Tab)
};

// Characters of the control's text (Unicode characters, not bytes).
struct TextRange {
    int location = 0;
    int length = 0;
    friend bool operator==(const TextRange&, const TextRange&) = default;
};

class Control : public View {
public:
    virtual ControlKind kind() const = 0;

    // The value. Text kinds keep the string and read numbers from its start
    // ("12,5 pt" is 12); sliders keep a number (clamped to their range);
    // buttons' numbers are their state; pop-ups' and matrices' numbers are the
    // selected index and their string the selected item's title. Setting a
    // number on a text kind writes it with "%d" or "%g".
    virtual std::string stringValue() const = 0;
    virtual void setStringValue(const std::string& text) = 0;
    virtual int intValue() const = 0;
    virtual void setIntValue(int value) = 0;
    virtual double doubleValue() const = 0;
    virtual void setDoubleValue(double value) = 0;

    virtual const std::string& title() const = 0; // buttons' caption
    virtual void setTitle(const std::string& title) = 0;
    virtual int state() const = 0; // 0 off, 1 on
    virtual void setState(int state) = 0;
    virtual bool isEnabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;

    virtual double minValue() const = 0; // sliders
    virtual double maxValue() const = 0;
    virtual void setMinValue(double value) = 0;
    virtual void setMaxValue(double value) = 0;

    // Items of pop-ups, combo boxes and matrices. An index outside the list
    // is ignored by setters; getters answer "", 0 or false for it.
    virtual int numberOfItems() const = 0;
    virtual std::string itemTitle(int index) const = 0;
    virtual void setItemTitle(int index, const std::string& title) = 0;
    virtual void addItem(const std::string& title) = 0;
    // At `index` (0 … count; outside: ignored). The selection stays on its item.
    virtual void insertItem(const std::string& title, int index) = 0;
    virtual void removeItem(int index) = 0;
    virtual void removeAllItems() = 0;
    virtual bool isItemEnabled(int index) const = 0;
    virtual void setItemEnabled(int index, bool enabled) = 0;
    virtual bool isItemChecked(int index) const = 0; // check mark in a menu
    virtual void setItemChecked(int index, bool checked) = 0;
    virtual int itemTag(int index) const = 0;
    virtual void setItemTag(int index, int tag) = 0;
    // The selected item, the matrix's selected column; −1 for none.
    virtual int selectedIndex() const = 0;
    // Selects without sending the action; −1 or an index outside the list selects nothing.
    virtual void selectItem(int index) = 0;
    virtual int selectedTag() const = 0; // −1 when nothing is selected
    // False, and nothing changes, when no item has this tag.
    virtual bool selectItemWithTag(int tag) = 0;

    // Makes the field the first responder of its window or panel with its
    // whole text selected.
    virtual void selectText() = 0;
    virtual TextRange selectedRange() const = 0;
    virtual void setSelectedRange(TextRange range) = 0;

    virtual Color textColor() const = 0;
    virtual void setTextColor(const Color& color) = 0;
    virtual Color backgroundColor() const = 0;
    virtual void setBackgroundColor(const Color& color) = 0;

    // An image of the resources folder, by file name (image buttons, image views).
    virtual const std::string& imageName() const = 0;
    virtual void setImageName(const std::string& fileName) = 0;

    // The key that clicks the button in its window ("\r" Return, "\x1b" Escape,
    // "d" with kCommandKey …).
    virtual void setKeyEquivalent(const std::string& key, int modifiers = 0) = 0;

    // A click as the user makes it: a two-state button's state flips, then the
    // action is sent. Nothing happens on a disabled control.
    virtual void performClick() = 0;
    // Sends the control's action, as committing its value does.
    virtual void sendAction() = 0;

protected:
    ~Control() = default;
};

// A text field's delegate (named by the interface file, made by the
// controller, which owns it): hears the editing commands before the field
// and answers true when it handled them, which leaves the field's own
// handling out. Called on the main thread until the interface is unloaded;
// it does not throw (Interface.h).
class TextCommandDelegate {
public:
    virtual ~TextCommandDelegate() = default;
    virtual bool doCommand(Control& field, TextCommand command) = 0;
};

// The plug-in's drawing of a slider (the interface file names its class; the
// controller makes it and owns it). The bar rectangle is the slider's bounds;
// the knob rectangle is as tall as the slider and placed along it by the
// value. Called on the main thread until the interface is unloaded; it does
// not throw (Interface.h).
class SliderCell {
public:
    virtual ~SliderCell() = default;
    virtual void attached(Control& slider) { (void)slider; }
    virtual void drawBar(const Rect& bar, Drawing& drawing) = 0;
    virtual void drawKnob(const Rect& knob, Drawing& drawing) = 0;
};

} // namespace ui
