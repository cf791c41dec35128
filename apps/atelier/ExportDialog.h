#pragma once
// Fichier ▸ Exporter en PNG…: the resolution of the image, typed or chosen
// among the usual ones, and the size in pixels it gives the page. Exporter…
// accepts (the file is asked next), Annuler rejects.

#include <QDialog>

class QLabel;
class QPushButton;
class QSpinBox;

namespace platform {

class Document;

class PngExportDialog final : public QDialog {
    Q_OBJECT
public:
    // Opens on `dpi` (dots an inch) for the page of `doc`.
    PngExportDialog(const Document& doc, double dpi, QWidget* parent = nullptr);

    double resolution() const;
    QSpinBox* resolutionField() const { return resolution_; }
    // "72 ppp", "150 ppp", "300 ppp": each sets the field.
    QList<QPushButton*> presets() const { return presets_; }
    QLabel* sizeLabel() const { return size_; }
    QPushButton* exportButton() const { return export_; }

private:
    void showSize();

    const Document& doc_;
    QSpinBox* resolution_;
    QList<QPushButton*> presets_;
    QLabel* size_;
    QPushButton* export_;
};

} // namespace platform
