#pragma once
// A plug-in's floating panel: a tool window with the panel's title and
// icon, its fly-out menu behind a button in the top-right corner, and the panel's
// content view shown by the QtToolkit, its top-left corner at the window's.
// The panel service is the truth for whether it is shown, its size and its
// place; sync() follows it, and closing the window hides the panel there.

#include "host/Handles.h"
#include "host/Types.h"

#include <QWidget>

#include <functional>
#include <vector>

class QToolButton;
class QMenu;

namespace platform {

class PanelService;
class QtToolkit;

class PanelWindow final : public QWidget {
    Q_OBJECT
public:
    PanelWindow(PanelService& panels, ai::PanelRef panel, QtToolkit& toolkit,
                QWidget* parent = nullptr);
    ~PanelWindow() override;

    ai::PanelRef panel() const { return panel_; }
    // Shown or hidden, size, title and place as the panel service says; never
    // shown while the window it belongs to is hidden.
    void sync();
    // Chooses an item of the fly-out menu, as the user does.
    void chooseItem(int id);
    QWidget* content() const { return content_; }
    QMenu* flyoutMenu() const { return menu_; }

    // Run after the user chose a fly-out item or closed the window.
    std::function<void()> afterAction;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void fillMenu();

    PanelService& panels_;
    ai::PanelRef panel_;
    QtToolkit& toolkit_;
    QWidget* content_;
    QToolButton* menuButton_;
    QMenu* menu_;
    std::vector<ai::uint8> icon_; // the panel's icon as last shown
    // The place last asked for: the window moves only when the plug-in asks
    // for another one, so that where the user put it stays.
    ai::Point requested_{-1, -1};
};

} // namespace platform
