/*
 * Shows one panel of the panel service as a Qt tool window and carries what the user does in it
 * back to the service. The constructor mounts the panel's view through the toolkit and then calls
 * sync(), which copies title, icon, size, place and visibility from the service to the window. A
 * menu choice or a close goes the other way: the service is changed first and afterAction runs
 * last.
 */
#include "platform/qt/PanelWindow.h"

#include "platform/qt/ToolkitWidgets.h"
#include "platform/shell/Panels.h"

#include <QCloseEvent>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QToolButton>

#include <iostream>

namespace platform {

namespace {

constexpr int kHeader = 18; // the strip that holds the fly-out button

} // namespace

PanelWindow::PanelWindow(PanelService& panels, ai::PanelRef panel, QtToolkit& toolkit,
                         QWidget* parent)
    : QWidget(parent, Qt::Tool), panels_(panels), panel_(panel), toolkit_(toolkit),
      content_(new QWidget(this)), menuButton_(new QToolButton(this)), menu_(new QMenu(this)) {
    // The small control size panels use: the plug-in's panel lays out its
    // fields for it, each wide enough for its widest usual value.
    QFont small = font();
    small.setPixelSize(10);
    setFont(small);
    menuButton_->setText(QString::fromUtf8("\u2630"));
    menuButton_->setAutoRaise(true);
    menuButton_->setPopupMode(QToolButton::InstantPopup);
    menuButton_->setMenu(menu_);
    menuButton_->setToolTip(tr("Menu du panneau"));
    connect(menu_, &QMenu::aboutToShow, this, &PanelWindow::fillMenu);
    // The cast to Widget is unchecked, so a panel's view must be one. A panel without a view keeps
    // an empty content area.
    if (const Panel* p = panels_.panel(panel_); p && p->view)
        toolkit_.mount(*static_cast<Widget*>(static_cast<ui::View*>(p->view)), content_);
    sync();
}

PanelWindow::~PanelWindow() {
    // The toolkit drops its bindings here, while content_ still exists; QWidget's destructor
    // deletes it afterwards.
    toolkit_.unmount(content_);
}

void PanelWindow::sync() {
    const Panel* p = panels_.panel(panel_);
    if (!p)
        return;
    setWindowTitle(QString::fromStdString(p->title));
    // Comparing the bytes first means the picture is decoded only when the icon has changed.
    if (p->icon != icon_) {
        icon_ = p->icon;
        QPixmap picture;
        picture.loadFromData(icon_.data(), static_cast<uint>(icon_.size()));
        setWindowIcon(QIcon(picture));
    }
    const QSize size(p->size.width, p->size.height);
    content_->setGeometry(0, kHeader, size.width(), size.height());
    // For a panel 200 by 100 the content starts at y 18, the button at x 180 (200 - 18 - 2), and
    // the window is 200 by 118.
    menuButton_->setGeometry(size.width() - kHeader - 2, 0, kHeader, kHeader);
    setFixedSize(size.width(), size.height() + kHeader);
    if (p->position != requested_) {
        requested_ = p->position;
        move(p->position.h, p->position.v);
    }
    // A tool window shows with the window it belongs to.
    setVisible(p->shown && (!parentWidget() || parentWidget()->isVisible()));
}

void PanelWindow::fillMenu() {
    // The menu is built anew at each opening, so it shows the items' current text and state; with
    // no panel or no fly-out it stays empty.
    menu_->clear();
    const Panel* p = panels_.panel(panel_);
    const FlyoutMenu* flyout = p ? panels_.flyout(p->menu) : nullptr;
    if (!flyout)
        return;
    for (const FlyoutItem& item : flyout->items) {
        if (item.separator) {
            menu_->addSeparator();
            continue;
        }
        QAction* action = menu_->addAction(QString::fromStdString(item.text));
        action->setEnabled(item.enabled && !toolkit_.modalRunning());
        const int id = item.id;
        connect(action, &QAction::triggered, this, [this, id] { chooseItem(id); });
    }
}

void PanelWindow::chooseItem(int id) {
    if (toolkit_.modalRunning())
        return;
    try {
        panels_.chooseFlyoutItem(panel_, id);
        toolkit_.model().processEvents();
    } catch (const std::exception& e) {
        std::cerr << "ovrettes-atelier: " << e.what() << "\n";
    }
    // Runs after a failed choice too, since the model may have changed before the exception.
    toolkit_.flush();
    if (afterAction)
        afterAction();
}

void PanelWindow::closeEvent(QCloseEvent* event) {
    panels_.setShown(panel_, false);
    event->accept();
    if (afterAction)
        afterAction();
}

} // namespace platform
