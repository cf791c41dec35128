/*
 * Shows the document's layers as rows and turns clicks on them into changes to the document. The
 * document is the reference: each edit goes to it first, then done() redraws the rows from it and
 * notifies the owner through the callback. While refresh() writes to the rows, refreshing_ and a
 * signal blocker keep those writes from being taken for user edits.
 */
#include "apps/atelier/LayersPanel.h"

#include <QColorDialog>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace platform {

namespace {

// The order must match the header labels and the column count set in the constructor. The title
// column also carries the layer's id under Qt::UserRole.
enum Column { kShown, kLocked, kColor, kTitle };

QColor toQColor(Rgb c) {
    return QColor::fromRgbF(c.red, c.green, c.blue);
}

QIcon swatch(Rgb color) {
    QPixmap pixmap(14, 14);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.fillRect(1, 1, 12, 12, toQColor(color));
    painter.setPen(QColor(0x60, 0x60, 0x60));
    // A one-pixel outline of width 11 covers pixels 1 to 12, so it lies on the edge of the
    // 12-pixel fill and leaves a transparent margin of one pixel.
    painter.drawRect(1, 1, 11, 11);
    return QIcon(pixmap);
}

LayerId layerOf(const QTreeWidgetItem* item) {
    return static_cast<LayerId>(item->data(kTitle, Qt::UserRole).toULongLong());
}

} // namespace

// Keeps a reference to the document, which must outlive the panel. The callback may be empty.
LayersPanel::LayersPanel(Document& document, std::function<void()> changed, QWidget* parent)
    : QWidget(parent), document_(document), changed_(std::move(changed)),
      list_(new QTreeWidget(this)), add_(new QPushButton(tr("Nouveau calque"), this)) {
    list_->setColumnCount(4);
    list_->setHeaderLabels({tr("Visible"), tr("Verrou"), tr("Couleur"), tr("Calque")});
    list_->setRootIsDecorated(false);
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list_->header()->setStretchLastSection(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    column->addWidget(list_);
    column->addWidget(add_);
    connect(add_, &QPushButton::clicked, this, &LayersPanel::newLayer);
    connect(list_, &QTreeWidget::itemChanged, this, &LayersPanel::itemChanged);
    // The item is null when the list loses its current row, as when it is emptied, and then the
    // document's current layer stays.
    connect(list_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (!refreshing_ && item)
            makeCurrent(layerOf(item));
    });
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int col) {
        if (col != kColor)
            return;
        // The id is taken before the colour dialog opens, because its event loop can let a refresh
        // delete the row; the item is not used afterwards.
        const LayerId id = layerOf(item);
        const QColor chosen = QColorDialog::getColor(toQColor(document_.layer(id).color), this,
                                                     tr("Couleur du calque"));
        // Cancelling the dialog returns an invalid colour, which leaves the layer unchanged.
        if (chosen.isValid())
            setColor(id,
                     {static_cast<ai::Real>(chosen.redF()), static_cast<ai::Real>(chosen.greenF()),
                      static_cast<ai::Real>(chosen.blueF())});
    });
    refresh();
}

// Rows are updated in place while they still match the layers, so that a
// refresh from within one of the list's own signals deletes no row.
void LayersPanel::refresh() {
    refreshing_ = true;
    const QSignalBlocker block(list_);
    bool same = list_->topLevelItemCount() == static_cast<int>(document_.layerCount());
    // Ids are compared position by position, so a reordering rebuilds the list just as an added or
    // removed layer does. A renamed or recoloured layer keeps its row.
    for (int i = 0; same && i < list_->topLevelItemCount(); ++i)
        same = layerOf(list_->topLevelItem(i)) == document_.layerAt(i).id;
    if (!same) {
        list_->clear();
        for (std::size_t i = 0; i < document_.layerCount(); ++i) {
            auto* item = new QTreeWidgetItem(list_);
            // Leaving out the editable flag keeps a double click from opening a text editor on the
            // title.
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setData(kTitle, Qt::UserRole, static_cast<qulonglong>(document_.layerAt(i).id));
        }
    }
    for (int i = 0; i < list_->topLevelItemCount(); ++i) {
        const Layer& layer = document_.layerAt(i);
        QTreeWidgetItem* item = list_->topLevelItem(i);
        item->setCheckState(kShown, layer.visible ? Qt::Checked : Qt::Unchecked);
        item->setCheckState(kLocked, layer.locked ? Qt::Checked : Qt::Unchecked);
        item->setIcon(kColor, swatch(layer.color));
        item->setText(kTitle, QString::fromStdString(layer.title));
        // Rows follow the document's current layer, so a change made elsewhere moves the selection
        // at the next refresh.
        if (layer.id == document_.currentLayer() && list_->currentItem() != item)
            list_->setCurrentItem(item);
    }
    refreshing_ = false;
}

void LayersPanel::itemChanged(QTreeWidgetItem* item, int column) {
    if (refreshing_)
        return;
    // The box has already been toggled when the signal arrives, so its state is the value wanted.
    // Changes in the colour and title columns fall through without effect.
    const bool on = item->checkState(column) == Qt::Checked;
    if (column == kShown)
        setVisible(layerOf(item), on);
    else if (column == kLocked)
        setLocked(layerOf(item), on);
}

void LayersPanel::done() {
    // The rows are brought up to date before the callback runs, so the owner finds the panel and
    // the document in agreement.
    refresh();
    if (changed_)
        changed_();
}

// A new layer goes on top and becomes the current one, as the command line's does.
void LayersPanel::newLayer() {
    document_.setCurrentLayer(document_.newLayer(0));
    done();
}

void LayersPanel::makeCurrent(LayerId layer) {
    // Choosing the layer that is already current ends here, which spares a refresh and a needless
    // notification.
    if (layer == document_.currentLayer())
        return;
    document_.setCurrentLayer(layer);
    done();
}

void LayersPanel::setVisible(LayerId layer, bool visible) {
    document_.setLayerVisible(layer, visible);
    done();
}

void LayersPanel::setLocked(LayerId layer, bool locked) {
    document_.setLayerLocked(layer, locked);
    done();
}

void LayersPanel::setColor(LayerId layer, Rgb color) {
    document_.setLayerColor(layer, color);
    done();
}

} // namespace platform
