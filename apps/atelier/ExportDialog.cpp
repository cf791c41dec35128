/*
 * Builds the PNG export dialog around a single value, the resolution in the spin box. Typing and
 * the preset buttons both change that box, whose change signal recomputes the pixel size and
 * decides whether export is possible. The caller reads the resolution back from the same box. The
 * document is held by reference and must outlive the dialog.
 */
#include "apps/atelier/ExportDialog.h"

#include "platform/qt/PageExport.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace platform {

PngExportDialog::PngExportDialog(const Document& doc, double dpi, QWidget* parent)
    : QDialog(parent), doc_(doc) {
    setWindowTitle(tr("Exporter en PNG"));
    resolution_ = new QSpinBox;
    // The range is set before the value because a spin box clamps to its current range: under the
    // default maximum of 99, a value of 150 would become 99.
    resolution_->setRange(static_cast<int>(kMinResolution), static_cast<int>(kMaxResolution));
    resolution_->setSuffix(tr(" ppp"));
    resolution_->setValue(static_cast<int>(std::lround(dpi)));
    resolution_->setToolTip(tr("Points par pouce : 72 ppp donne un pixel par point, la page "
                               "telle que le canevas la montre à 100 %"));
    auto* usual = new QHBoxLayout;
    usual->setContentsMargins(0, 0, 0, 0);
    for (int value : {72, 150, 300}) {
        auto* button = new QPushButton(tr("%1 ppp").arg(value));
        // Push buttons in a dialog are auto-default, so without this Return on a focused preset
        // would press it instead of exporting.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this,
                [this, value] { resolution_->setValue(value); });
        usual->addWidget(button);
        presets_.append(button);
    }
    size_ = new QLabel;
    auto* form = new QFormLayout;
    form->addRow(tr("&Résolution :"), resolution_);
    form->addRow(QString(), usual);
    form->addRow(tr("Taille de l'image :"), size_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    export_ = buttons->addButton(tr("Exporter…"), QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // Once in the dialog, which keeps its default button.
    export_->setDefault(true);
    // Connected last, since showSize uses the label and the export button. The value set earlier
    // therefore raised no update, and the direct call fills in the first size.
    connect(resolution_, &QSpinBox::valueChanged, this, &PngExportDialog::showSize);
    showSize();
}

double PngExportDialog::resolution() const {
    return resolution_->value();
}

void PngExportDialog::showSize() {
    const QSize size = pngSize(doc_, resolution());
    // An empty size means that no image can be made at this resolution, so the button is disabled
    // until the value changes.
    export_->setEnabled(!size.isEmpty());
    size_->setText(size.isEmpty() ? tr("trop grande pour être faite")
                                  : tr("%1 × %2 pixels").arg(size.width()).arg(size.height()));
}

} // namespace platform
