#pragma once
// The caption of the text size field: a letter T in the current text colour,
// in two zones split at x = 18. The left zone opens the colour dialog, as
// the panel's colour box does; the right zone focuses the size field, and a
// Command-click there restores Corps from CorpsDefaut. Its tooltip follows
// the pointer while the label tool is current.

#include "views/BoutonMotOvr.h"

class DessinTOvr final : public BoutonMotOvr {
public:
    explicit DessinTOvr(Contexte& c) : BoutonMotOvr(c, &Controles::GzoneCorps) {}

    // Without anti-aliasing.
    void draw(const ui::Rect& dirty, ui::Drawing& drawing) override;
    void mouseEntered(const ui::MouseEvent& event) override;
    void mouseMoved(const ui::MouseEvent& event) override;
    void mouseDown(const ui::MouseEvent& event) override;

protected:
    // Both inks are the text colour's screen preview.
    EncresPicto Encres() const override;
    void Pictogramme(ui::Drawing& drawing, const EncresPicto& encres) const override;

private:
    void Bulle(double x) const;
};
