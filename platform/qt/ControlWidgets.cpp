/*
 * Builds the Qt widget for a view of the toolkit model and keeps the two in step. makeBinding()
 * picks a ViewBinding subclass by control kind; sync() places the widget and then calls the
 * subclass's syncValue() to copy the value in. User input runs the other way: a signal or event
 * handler calls a model operation, mostly inside toolkit_.act(), and several handlers sync again
 * afterwards so that the widget shows what the model decided. Since a sync itself changes widgets,
 * the bindings block signals or compare with the last value copied, so that it is not taken for a
 * user's action and leaves text being typed alone.
 */
#include "platform/qt/ControlWidgets.h"

#include "platform/qt/QtDrawing.h"
#include "platform/qt/QtEvents.h"
#include "platform/qt/ToolkitWidgets.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/ToolkitWindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStandardItemModel>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <optional>

namespace platform {

namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}
std::string ss(const QString& text) {
    return text.toStdString();
}

// The four-iterator std::equal also compares the lengths, so an added or removed item counts as a
// difference. The list and matrix bindings rebuild their widgets when this is false.
bool sameItems(const std::vector<ControlItem>& a, const std::vector<ControlItem>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const ControlItem& x, const ControlItem& y) {
                          return x.title == y.title && x.enabled == y.enabled &&
                                 x.checked == y.checked && x.separator == y.separator;
                      });
}

// Gives a null pixmap for an empty name, an unknown name or an image that is not an ImageData;
// callers test isNull() and need no other error path.
QPixmap imagePixmap(QtToolkit& toolkit, const std::string& name) {
    if (name.empty())
        return {};
    const auto* image = dynamic_cast<const ImageData*>(toolkit.model().imageNamed(name));
    return image ? QPixmap::fromImage(toQImage(*image)) : QPixmap();
}

// Starts from the widget's own palette so that the roles not named here keep their colours.
// Without a base role the background colour is left as it is, which is how labels use it.
void setColors(QWidget* widget, const Widget& view, QPalette::ColorRole text,
               std::optional<QPalette::ColorRole> base) {
    QPalette palette = widget->palette();
    palette.setColor(text, toQColor(view.textColor()));
    if (base)
        palette.setColor(*base, toQColor(view.backgroundColor()));
    widget->setPalette(palette);
}

// The editing command a key press asks a field's delegate for.
std::optional<ui::TextCommand> commandOf(const QKeyEvent& key) {
    // Other modifiers are masked out: Qt may report the arrow keys with KeypadModifier, and they
    // must still count as plain arrows.
    const Qt::KeyboardModifiers mods =
        key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // With Ctrl or Alt held the key is no editing command and stays with the Qt widget or the
    // application's shortcuts.
    if (mods & (Qt::ControlModifier | Qt::AltModifier))
        return std::nullopt;
    const bool shift = mods & Qt::ShiftModifier;
    switch (key.key()) {
    case Qt::Key_Up:
        return shift ? ui::TextCommand::MoveUpAndModifySelection : ui::TextCommand::MoveUp;
    case Qt::Key_Down:
        return shift ? ui::TextCommand::MoveDownAndModifySelection : ui::TextCommand::MoveDown;
    case Qt::Key_Tab:
        return shift ? ui::TextCommand::InsertBacktab : ui::TextCommand::InsertTab;
    // Qt usually reports Shift+Tab as Key_Backtab rather than as Key_Tab with Shift; both
    // spellings lead to the same command.
    case Qt::Key_Backtab:
        return ui::TextCommand::InsertBacktab;
    default:
        return std::nullopt;
    }
}

// The keyboard and focus of a one-line text (field, combo box): the key
// commands go to the model (its delegate), Return commits, focus follows
// the model's first responder, and leaving the field commits what was typed.
bool textEvent(QtToolkit& toolkit, Widget& view, QEvent* event, const QString& typed) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (const auto command = commandOf(*key)) {
            toolkit.keyCommand(view, *command, ss(typed));
            // Returning true from an event filter keeps the key from the widget: Tab does not also
            // move Qt's focus, and the arrows do not also step through a combo box's list.
            return true;
        }
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (plain && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            toolkit.returnInField(view, ss(typed));
            return true;
        }
        return false;
    }
    case QEvent::ShortcutOverride: {
        // A field whose text is the control's value has nothing of its own to
        // undo: the undo and redo keys go on to the application's commands.
        auto* key = static_cast<QKeyEvent*>(event);
        // Swallowing the override keeps the line edit from claiming the key, so it goes on as a
        // shortcut. With "12" in the model, a typed "12" lets undo through to the application,
        // while a typed "123" leaves it to the line edit.
        const bool history = key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
                             key->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y);
        return history && ss(typed) == view.stringValue();
    }
    case QEvent::FocusIn:
        // The test for the current first responder avoids setting it again when the focus arrived
        // because of the model. The event is not consumed, so Qt still shows the caret.
        if (toolkit.model().firstResponder(view.root()) != &view && toolkit.accepts(view))
            toolkit.model().setFirstResponder(view);
        return false;
    case QEvent::FocusOut: {
        // Switching to another window or opening a popup, such as a context menu, is not leaving
        // the field, so what is typed stays uncommitted. Unchanged text commits nothing, and
        // neither does a view that is no longer shown.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            ss(typed) != view.stringValue() && view.isShown())
            toolkit.commit(view, ss(typed));
        return false;
    }
    default:
        return false;
    }
}

// --- Views

class PlainBinding final : public ViewBinding {
public:
    // There is no value to copy, so syncing covers just the geometry, visibility, tooltip and
    // repaint handled in ViewBinding::sync().
    PlainBinding(QtToolkit& t, Widget& v, QWidget* parent)
        : ViewBinding(t, v, new QWidget(parent)) {}
};

// A program-drawn view: the plug-in's behaviour paints it through the Qt
// drawing backend and hears its mouse events.
class DrawnViewWidget final : public QWidget {
public:
    DrawnViewWidget(QtToolkit& toolkit, Widget& view, QWidget* parent)
        : QWidget(parent), toolkit_(toolkit), view_(view) {
        // Without tracking, Qt reports moves only while a button is held, and the view would get
        // no Moved events.
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QtDrawing drawing(painter, height(), ui::Color::gray(0.925));
        toolkit_.model().draw(view_, drawing);
    }
    void mousePressEvent(QMouseEvent* e) override { send(MouseKind::Down, e->position(), e); }
    void mouseReleaseEvent(QMouseEvent* e) override { send(MouseKind::Up, e->position(), e); }
    void mouseMoveEvent(QMouseEvent* e) override {
        // Any held button makes the move a drag; buttons() is the state during the move, whereas
        // button() is not set for move events.
        send(e->buttons() ? MouseKind::Dragged : MouseKind::Moved, e->position(), e);
    }
    void enterEvent(QEnterEvent* e) override {
        // The hovered view is set before Entered goes out and cleared after Exited, so it is this
        // widget during both calls.
        toolkit_.setHoveredView(this);
        send(MouseKind::Entered, e->position(), e);
    }
    void leaveEvent(QEvent*) override {
        // A leave event carries neither position nor modifiers: the last point sent stands in for
        // the position, and send() reads the modifiers from the application.
        send(MouseKind::Exited, last_, nullptr);
        toolkit_.setHoveredView(nullptr);
    }

private:
    void send(MouseKind kind, QPointF at, const QInputEvent* event) {
        last_ = at;
        // The model measures y from the bottom edge and Qt from the top: in a widget 100 high, a
        // Qt y of 30 becomes 70.
        const ui::Point location{at.x(), height() - at.y()};
        const int modifiers =
            toolkit_.modifierBits(event ? event->modifiers() : QApplication::keyboardModifiers());
        toolkit_.act(view_,
                     [&] { return toolkit_.model().mouse(view_, kind, location, modifiers); });
    }

    QtToolkit& toolkit_;
    Widget& view_;
    QPointF last_;
};

class DrawnBinding final : public ViewBinding {
public:
    DrawnBinding(QtToolkit& t, Widget& v, QWidget* parent)
        : ViewBinding(t, v, new DrawnViewWidget(t, v, parent)) {}
};

// --- Text

class FieldBinding final : public ViewBinding {
public:
    // The binding filters the line edit's events, so textEvent() sees each key and focus change
    // before the line edit does.
    FieldBinding(QtToolkit& t, Widget& v, QWidget* parent)
        : ViewBinding(t, v, new QLineEdit(parent)) {
        edit()->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        return textEvent(toolkit_, view_, event, edit()->text());
    }
    std::optional<std::string> typed() const override { return ss(edit()->text()); }
    // A field being edited shows the model's selection; the others show
    // the start of their text, as when no one edits them.
    void syncSelection() override {
        const ui::TextRange range = view_.selectedRange();
        // Both tests are needed: the model may have made this view first responder before Qt has
        // moved the focus to it, and its selection should show then too.
        if (!edit()->hasFocus() && toolkit_.model().firstResponder(view_.root()) != &view_) {
            edit()->setCursorPosition(0);
            // Forgets the range last applied, so that the model's range is set again when the
            // field is next edited, even if it is the same one.
            range_ = {-1, -1};
            return;
        }
        // The model's range has not changed since it was last applied, so the caret or selection
        // the user has made in the meantime stays.
        if (range == range_)
            return;
        range_ = range;
        // A range of length 0 is a bare caret, which setSelection() would not place.
        if (range.length > 0)
            edit()->setSelection(range.location, range.length);
        else
            edit()->setCursorPosition(range.location);
    }

protected:
    void syncValue() override {
        const std::string text = view_.stringValue();
        // Compares with the text last copied in, not with what the line edit shows. If the model
        // holds "10" and the user has typed "12" so far, a sync finds "10" unchanged and leaves
        // the "12" alone.
        if (text != text_) {
            text_ = text;
            edit()->setText(qs(text));
            // setText() drops the selection and moves the caret to the end, so syncSelection()
            // below has to apply the model's range anew.
            range_ = {-1, -1};
        }
        setColors(edit(), view_, QPalette::Text, QPalette::Base);
        syncSelection();
    }

private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget_.data()); }
    std::string text_;
    ui::TextRange range_{-1, -1};
};

// Pop-up buttons and combo boxes: one QComboBox, editable for a combo box.
class ListBinding final : public ViewBinding {
public:
    ListBinding(QtToolkit& t, Widget& v, QWidget* parent, bool editable)
        : ViewBinding(t, v, new QComboBox(parent)) {
        box()->setEditable(editable);
        // A click on a pop-up button then leaves the keyboard focus, and an edit under way
        // elsewhere, where it is.
        if (!editable)
            box()->setFocusPolicy(Qt::TabFocus);
        if (editable) {
            // By default Qt adds typed text to the list on Return; here the rows have to stay
            // those of the model.
            box()->setInsertPolicy(QComboBox::NoInsert);
            // Filtered for editable boxes only, since eventFilter() uses lineEdit(), which is null
            // for the others. The box is filtered as well as its line edit, as focus and key
            // events can reach either.
            box()->installEventFilter(this);
            box()->lineEdit()->installEventFilter(this);
        }
        // The activated signal comes from a user's choice, even of the item already current, and
        // not from setCurrentIndex(). The sync afterwards shows the index the model settled on,
        // which may differ from the one chosen.
        connect(box(), &QComboBox::activated, this, [this](int index) {
            toolkit_.act(view_, [&] { return toolkit_.model().choose(view_, index); });
            sync();
        });
    }
    bool eventFilter(QObject*, QEvent* event) override {
        return textEvent(toolkit_, view_, event, box()->lineEdit()->text());
    }
    std::optional<std::string> typed() const override {
        if (!box()->isEditable())
            return std::nullopt;
        return ss(box()->lineEdit()->text());
    }

protected:
    void syncValue() override {
        QSignalBlocker block(box());
        // Rebuilding empties the box and loses its index and edit text, so it is done only when an
        // item has really changed.
        if (!sameItems(items_, view_.items())) {
            items_ = view_.items();
            box()->clear();
            auto* model = qobject_cast<QStandardItemModel*>(box()->model());
            for (const ControlItem& item : items_) {
                if (item.separator) {
                    // A separator takes a row of its own, so that box rows and model indexes stay
                    // equal: with "A", a separator and "B", the last is index 2 on both sides.
                    // choose() and selectedIndex() rely on this.
                    box()->insertSeparator(box()->count());
                    continue;
                }
                // The tick is part of the row's text. sameItems() compares the checked flag, so a
                // change of tick rebuilds the rows.
                box()->addItem(qs((item.checked ? "\u2713 " : "") + item.title));
                // QComboBox has no call to disable a row, so it is done on the item of its
                // standard model; count() - 1 is the row just added.
                if (model && !item.enabled)
                    model->item(box()->count() - 1)->setEnabled(false);
            }
            // Emptying the box also emptied its edit text; with no remembered text the comparison
            // below fails and the text is written again.
            text_.reset();
        }
        // Choosing an index rewrites an editable box's text (no index empties
        // it), so the model's text goes back in after it.
        if (box()->currentIndex() != view_.selectedIndex()) {
            box()->setCurrentIndex(view_.selectedIndex());
            text_.reset();
        }
        if (box()->isEditable()) {
            const std::string text = view_.stringValue();
            if (text != text_) {
                text_ = text;
                box()->setEditText(qs(text));
            }
            setColors(box()->lineEdit(), view_, QPalette::Text, QPalette::Base);
        }
    }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget_.data()); }
    std::vector<ControlItem> items_;
    // Empty means that the box's text has to be written at the next opportunity, whatever the
    // model's text is; an empty optional differs from every string.
    std::optional<std::string> text_;
};

// A multi-line text. Unlike a field it sends no key commands to the model, so Return and Tab stay
// with the editor, and the text is committed when the focus leaves for whatever reason, a switch
// of windows included.
class TextViewBinding final : public ViewBinding {
public:
    TextViewBinding(QtToolkit& t, Widget& v, QWidget* parent)
        : ViewBinding(t, v, new QPlainTextEdit(parent)) {
        edit()->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn && toolkit_.accepts(view_) &&
            toolkit_.model().firstResponder(view_.root()) != &view_)
            toolkit_.model().setFirstResponder(view_);
        if (event->type() == QEvent::FocusOut) {
            const std::string typed = ss(edit()->toPlainText());
            if (typed != view_.stringValue() && view_.isShown())
                toolkit_.commit(view_, typed);
        }
        return false;
    }
    std::optional<std::string> typed() const override { return ss(edit()->toPlainText()); }

protected:
    void syncValue() override {
        const std::string text = view_.stringValue();
        // setPlainText() resets the caret and the undo history, so it runs only when the model's
        // text has changed since the last copy.
        if (text != text_) {
            text_ = text;
            edit()->setPlainText(qs(text));
        }
        setColors(edit(), view_, QPalette::Text, QPalette::Base);
    }

private:
    QPlainTextEdit* edit() const { return static_cast<QPlainTextEdit*>(widget_.data()); }
    std::string text_;
};

class LabelBinding final : public ViewBinding {
public:
    LabelBinding(QtToolkit& t, Widget& v, QWidget* parent) : ViewBinding(t, v, new QLabel(parent)) {
        label()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }

protected:
    void syncValue() override {
        // The host's toolkit breaks a label's line at a carriage return; Qt's
        // label only at a line feed.
        QString text = qs(view_.stringValue());
        // The pair has to be replaced first, or its carriage return would become a second line
        // feed. "a\r\nb\rc" ends up as three lines with no empty one between.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        label()->setText(text);
        // A frame clearly taller than one line is taken as room for several. With a line height of
        // 16 the limit is 28.8: a label 20 high stays on one line and one 34 high wraps.
        label()->setWordWrap(view_.frame().size.height > 1.8 * label()->fontMetrics().height());
        setColors(label(), view_, QPalette::WindowText, std::nullopt);
    }

private:
    QLabel* label() const { return static_cast<QLabel*>(widget_.data()); }
};

class ImageViewBinding final : public ViewBinding {
public:
    ImageViewBinding(QtToolkit& t, Widget& v, QWidget* parent)
        : ViewBinding(t, v, new QLabel(parent)) {
        static_cast<QLabel*>(widget_.data())->setAlignment(Qt::AlignCenter);
    }

protected:
    void syncValue() override {
        if (view_.imageName() == image_)
            return;
        image_ = view_.imageName();
        const QPixmap pixmap = imagePixmap(toolkit_, image_);
        const QSize size(static_cast<int>(view_.frame().size.width),
                         static_cast<int>(view_.frame().size.height));
        // A null pixmap is set as it is and clears the label. Otherwise the image is fitted inside
        // the frame with its proportions kept: 200 by 100 in a 50 by 50 frame becomes 50 by 25.
        static_cast<QLabel*>(widget_.data())
            ->setPixmap(pixmap.isNull()
                            ? pixmap
                            : pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }

private:
    std::string image_ = "\n"; // no file has that name: the first sync loads
};

// --- Choices and buttons

class MatrixBinding final : public ViewBinding {
public:
    // The group belongs to the binding and the radio buttons to the widget; the group supplies the
    // exclusive choice and the ids, the layout the single row.
    MatrixBinding(QtToolkit& t, Widget& v, QWidget* parent)
        : ViewBinding(t, v, new QWidget(parent)), group_(new QButtonGroup(this)) {
        auto* row = new QHBoxLayout(widget_);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(2);
        // idClicked comes from user clicks and not from setChecked(), so syncing does not loop
        // back here. The id is the item's index in the model.
        connect(group_, &QButtonGroup::idClicked, this, [this](int index) {
            toolkit_.act(view_, [&] { return toolkit_.model().choose(view_, index); });
            sync();
        });
    }

protected:
    void syncValue() override {
        if (!sameItems(items_, view_.items())) {
            items_ = view_.items();
            // buttons() returns a list of its own, so taking buttons out of the group does not
            // disturb the loop.
            for (QAbstractButton* b : group_->buttons()) {
                group_->removeButton(b);
                delete b;
            }
            for (std::size_t i = 0; i < items_.size(); ++i) {
                auto* cell = new QRadioButton(qs(items_[i].title), widget_);
                cell->setFocusPolicy(Qt::TabFocus);
                // The explicit id ties a cell to its item; without one Qt would hand out negative
                // ids, and choose() and the loop below would get indexes that fit no item.
                group_->addButton(cell, static_cast<int>(i));
                widget_->layout()->addWidget(cell);
            }
        }
        // An exclusive group refuses to uncheck its checked button, so with a selected index of -1
        // the old choice would stay visible. Exclusivity is lifted for the update and restored
        // after it.
        group_->setExclusive(false);
        for (QAbstractButton* b : group_->buttons()) {
            const int i = group_->id(b);
            QSignalBlocker block(b);
            b->setChecked(i == view_.selectedIndex());
            b->setEnabled(view_.isItemEnabled(i));
        }
        group_->setExclusive(true);
    }

private:
    QButtonGroup* group_;
    std::vector<ControlItem> items_;
};

// Chooses the widget class once, when the binding is made. A two-state button becomes a check box
// and a plain one a push button, but only without an image name; with one, or for an image button,
// it is a flat tool button that shows the icon.
QAbstractButton* makeButton(const Widget& view, QWidget* parent) {
    const bool image = !view.imageName().empty();
    if (view.is(ui::ControlKind::TwoStateButton) && !image)
        return new QCheckBox(parent);
    if (view.is(ui::ControlKind::Button) && !image)
        return new QPushButton(parent);
    auto* tool = new QToolButton(parent);
    tool->setAutoRaise(view.is(ui::ControlKind::ImageButton) || image);
    tool->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return tool;
}

class ButtonBinding final : public ViewBinding {
public:
    ButtonBinding(QtToolkit& t, Widget& v, QWidget* parent)
        : ViewBinding(t, v, makeButton(v, parent)) {
        // An image button is one choice of a family: checked while chosen.
        button()->setCheckable(view_.is(ui::ControlKind::TwoStateButton) ||
                               view_.is(ui::ControlKind::ImageButton));
        // As on the plug-in's own platform, a click leaves the keyboard focus
        // (and the edit under way) where it is.
        button()->setFocusPolicy(Qt::TabFocus);
        connect(button(), &QAbstractButton::clicked, this, [this] {
            // The clicked signal carries no modifiers, so they are read from the application at
            // the time of the click.
            const int modifiers = toolkit_.modifierBits(QApplication::keyboardModifiers());
            toolkit_.act(view_, [&] { return toolkit_.model().click(view_, modifiers); });
            // Qt has already toggled a checkable button when clicked arrives; the sync puts it
            // into the state the model holds after the click.
            sync();
        });
    }

protected:
    void syncValue() override {
        QSignalBlocker block(button());
        // A tool button with an image name gets no title here. It falls back on the title below if
        // the image cannot be found.
        if (!qobject_cast<QToolButton*>(button()) || view_.imageName().empty())
            button()->setText(qs(view_.title()));
        if (view_.imageName() != image_) {
            image_ = view_.imageName();
            const QPixmap pixmap = imagePixmap(toolkit_, image_);
            button()->setIcon(QIcon(pixmap));
            // The icon is 4 pixels smaller than the frame each way but at least 1 by 1: a frame of
            // 3 by 20 gives -1 by 16, which becomes 1 by 16.
            const QSize size(static_cast<int>(view_.frame().size.width) - 4,
                             static_cast<int>(view_.frame().size.height) - 4);
            button()->setIconSize(size.expandedTo(QSize(1, 1)));
            // An icon-only tool button with no icon draws its text instead, so the control stays
            // recognisable.
            if (pixmap.isNull() && qobject_cast<QToolButton*>(button()))
                button()->setText(qs(view_.title()));
        }
        // A family marks its chosen button with state 0, the others with 1.
        if (view_.is(ui::ControlKind::ImageButton))
            button()->setChecked(view_.state() == 0);
        else if (button()->isCheckable())
            button()->setChecked(view_.state() != 0);
        if (auto* push = qobject_cast<QPushButton*>(button())) {
            const ToolkitWindow* window = view_.root().ownerWindow();
            // Set both ways on each sync, so the old default button loses its mark when the window
            // names another. A view without a window has none.
            push->setDefault(window && window->defaultButton() == &view_);
        }
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget_.data()); }
    std::string image_;
};

// --- Sliders

constexpr int kSliderSteps = 1000;

// Maps a range of doubles to the integer steps of a QSlider and back, for sliders without a cell
// of their own.
class SliderBinding final : public ViewBinding {
public:
    SliderBinding(QtToolkit& t, Widget& v, QWidget* parent)
        : ViewBinding(t, v, new QSlider(parent)) {
        slider()->setRange(0, kSliderSteps);
        slider()->setFocusPolicy(Qt::TabFocus);
        // valueChanged also fires for setValue(), which is why syncValue() blocks signals:
        // otherwise a sync would send the value, rounded to a step, back into the model.
        connect(slider(), &QSlider::valueChanged, this, [this](int step) {
            // The product is formed in doubles before the division; step / kSliderSteps alone
            // would be integer division and give 0 below the last step. From 0 to 100, step 250
            // gives 25.
            const double value =
                view_.minValue() + (view_.maxValue() - view_.minValue()) * step / kSliderSteps;
            toolkit_.act(view_, [&] { return toolkit_.model().slide(view_, value); });
            sync();
        });
    }

protected:
    void syncValue() override {
        QSignalBlocker block(slider());
        const ui::Size size = view_.frame().size;
        slider()->setOrientation(size.height > size.width ? Qt::Vertical : Qt::Horizontal);
        const double span = view_.maxValue() - view_.minValue();
        // An empty or reversed range puts the knob at the start instead of dividing by zero. From
        // 0 to 100, the value 33.33 becomes step 333.
        slider()->setValue(
            span > 0 ? static_cast<int>(std::lround((view_.doubleValue() - view_.minValue()) /
                                                    span * kSliderSteps))
                     : 0);
    }

private:
    QSlider* slider() const { return static_cast<QSlider*>(widget_.data()); }
};

// A slider whose bar and knob the plug-in's cell draws.
class CellSliderWidget final : public QWidget {
public:
    // Keeps no value of its own: the model draws the view as it stands, and a press or drag
    // computes a value from the horizontal position alone.
    CellSliderWidget(QtToolkit& toolkit, Widget& view, QWidget* parent)
        : QWidget(parent), toolkit_(toolkit), view_(view) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QtDrawing drawing(painter, height(), ui::Color::gray(0.925));
        toolkit_.model().draw(view_, drawing);
    }
    void mousePressEvent(QMouseEvent* e) override { slideTo(e->position().x()); }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (e->buttons())
            slideTo(e->position().x());
    }

private:
    // Puts the knob's centre under the pointer. With a width of 110 and a knob of 10 the centre
    // travels 100 pixels: x = 5 is the minimum, 105 the maximum and 55 the middle, which is 10 for
    // values from 0 to 20. Positions beyond the ends are clamped.
    void slideTo(double x) {
        // A knob wider than the widget is cut to its width, so the travel is never negative; at
        // zero travel the minimum is used.
        const double knob = std::min(view_.knobThickness(), double(width()));
        const double travel = width() - knob;
        const double t = travel > 0 ? std::clamp((x - knob / 2) / travel, 0.0, 1.0) : 0;
        const double value = view_.minValue() + t * (view_.maxValue() - view_.minValue());
        toolkit_.act(view_, [&] { return toolkit_.model().slide(view_, value); });
    }

    QtToolkit& toolkit_;
    Widget& view_;
};

class CellSliderBinding final : public ViewBinding {
public:
    CellSliderBinding(QtToolkit& t, Widget& v, QWidget* parent)
        : ViewBinding(t, v, new CellSliderWidget(t, v, parent)) {}
};

} // namespace

ViewBinding::ViewBinding(QtToolkit& toolkit, Widget& view, QWidget* widget)
    : toolkit_(toolkit), view_(view), widget_(widget) {}

ViewBinding::~ViewBinding() {
    // The QPointer turns null when Qt deletes the widget first, for instance together with its
    // parent.
    if (widget_) {
        widget_->hide();
        widget_->deleteLater();
    }
}

bool ViewBinding::sync() {
    if (!widget_)
        return false;
    const ui::Rect f = view_.frame();
    // height_ starts at -1, so the first sync of a view with an ordinary height reports a change.
    const bool heightChanged = f.size.height != height_;
    height_ = f.size.height;
    // The model places a view by its bottom edge, counted from its parent's bottom. In a parent
    // 200 high, a view at y 30 with height 20 gets the Qt top 150. A view without a parent fills
    // its host from 0, 0 and its origin is ignored.
    const double top =
        view_.parent() ? view_.parent()->frame().size.height - f.origin.y - f.size.height : 0;
    const double left = view_.parent() ? f.origin.x : 0;
    widget_->setGeometry(static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)),
                         static_cast<int>(std::lround(f.size.width)),
                         static_cast<int>(std::lround(f.size.height)));
    widget_->setVisible(!view_.isHidden());
    widget_->setToolTip(QString::fromStdString(view_.toolTip()));
    // Disabling a QWidget also disables its children, so views that merely hold others are left
    // alone here.
    if (view_.isControl())
        widget_->setEnabled(view_.isEnabled());
    // Runs after the frame is applied, so the subclass works on a widget that already has its new
    // size.
    syncValue();
    if (view_.needsDisplay())
        widget_->update();
    return heightChanged;
}

std::unique_ptr<ViewBinding> makeBinding(QtToolkit& toolkit, Widget& view, QWidget* parent) {
    using K = ui::ControlKind;
    // Must come before the switch: a view that is no control is told apart by whether it draws
    // itself, not by its kind.
    if (!view.isControl()) {
        if (view.drawnView())
            return std::make_unique<DrawnBinding>(toolkit, view, parent);
        return std::make_unique<PlainBinding>(toolkit, view, parent);
    }
    switch (view.kind()) {
    case K::TextField:
        return std::make_unique<FieldBinding>(toolkit, view, parent);
    case K::ComboBox:
        return std::make_unique<ListBinding>(toolkit, view, parent, true);
    case K::PopUpButton:
        return std::make_unique<ListBinding>(toolkit, view, parent, false);
    case K::Matrix:
        return std::make_unique<MatrixBinding>(toolkit, view, parent);
    case K::Button:
    case K::ImageButton:
    case K::TwoStateButton:
        return std::make_unique<ButtonBinding>(toolkit, view, parent);
    case K::Slider:
        // A slider with a cell of its own has to be painted by the model, so it cannot use Qt's
        // slider.
        if (view.sliderCell())
            return std::make_unique<CellSliderBinding>(toolkit, view, parent);
        return std::make_unique<SliderBinding>(toolkit, view, parent);
    case K::TextView:
        return std::make_unique<TextViewBinding>(toolkit, view, parent);
    case K::Label:
        return std::make_unique<LabelBinding>(toolkit, view, parent);
    case K::ImageView:
        return std::make_unique<ImageViewBinding>(toolkit, view, parent);
    }
    // A control kind without a case above still gets a widget, so the caller always receives a
    // binding.
    return std::make_unique<PlainBinding>(toolkit, view, parent);
}

} // namespace platform
