#pragma once
// The preferences dialog's caption of the default end size, in two zones
// split at x = 10 as the panel's is. The left zone switches the defaults
// between arrowheads and points (FlechesPointsProv), and the dialog's end
// buttons follow; the right zone focuses PREzoneZoom. The pictogram is the
// panel's, in the theme's text colour and a grey of 0.5.

#include "views/BoutonMotOvr.h"

class BoutonPrefsFlechePointOvr final : public BoutonMotOvr {
public:
    explicit BoutonPrefsFlechePointOvr(Contexte& c) : BoutonMotOvr(c, &Controles::GzoneZoomPRE) {}

    void mouseEntered(const ui::MouseEvent& event) override;
    void mouseMoved(const ui::MouseEvent& event) override;
    void mouseDown(const ui::MouseEvent& event) override;

protected:
    EncresPicto Encres() const override;
    void Pictogramme(ui::Drawing& drawing, const EncresPicto& encres) const override;

private:
    void Bulle(double x) const;
};
