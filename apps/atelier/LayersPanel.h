#pragma once
// The host's layers panel: one row a layer, front to back, with its
// visibility, its lock, its colour and its title; the current layer is the
// selected row. Below, the button that makes a new layer on top.

#include "platform/document/Document.h"

#include <QWidget>

#include <functional>

class QTreeWidget;
class QTreeWidgetItem;
class QPushButton;

namespace platform {

class LayersPanel final : public QWidget {
    Q_OBJECT
public:
    // `changed` runs after each change the user made.
    LayersPanel(Document& document, std::function<void()> changed, QWidget* parent = nullptr);

    // Shows the document's layers as they are.
    void refresh();

    // What the user does, for the buttons and tests alike.
    void newLayer();
    void makeCurrent(LayerId layer);
    void setVisible(LayerId layer, bool visible);
    using QWidget::setVisible; // the panel's own showing and hiding
    void setLocked(LayerId layer, bool locked);
    void setColor(LayerId layer, Rgb color);

    QTreeWidget* list() const { return list_; }

private:
    void itemChanged(QTreeWidgetItem* item, int column);
    void done();

    Document& document_;
    std::function<void()> changed_;
    QTreeWidget* list_;
    QPushButton* add_;
    bool refreshing_ = false;
};

} // namespace platform
