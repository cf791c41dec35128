#pragma once
// The caption of the end size field, in two zones split at x = 10. The left
// zone switches the leader ends between arrowheads and points; the right
// zone focuses the size field, and a Command-click there restores Zoom from
// ZoomDefaut. It hears the mouse only while the label tool is current; the
// release asks for the label in progress to be redrawn.

#include "views/BoutonMotOvr.h"

// Left of this x, and on it, the views switch between arrowheads and points.
inline constexpr double kSeparationFlechePoint = 10;

// The pictogram: the switch of the family in use (`fleches`: arrowheads)
// and the size mark, which the preferences dialog's caption shares.
void PictoFlechePoint(ui::Drawing& drawing, const EncresPicto& encres, bool fleches);

class BoutonFlechePointOvr final : public BoutonMotOvr {
public:
    explicit BoutonFlechePointOvr(Contexte& c) : BoutonMotOvr(c, &Controles::GzoneZoom) {}

    void mouseEntered(const ui::MouseEvent& event) override;
    void mouseMoved(const ui::MouseEvent& event) override;
    void mouseDown(const ui::MouseEvent& event) override;
    void mouseUp(const ui::MouseEvent& event) override;

protected:
    bool Ecoute() const override { return c_.coque.OutilSelectionne; }
    // A grey of 0.9 on a dark interface, else black; the secondary a grey of 0.5.
    EncresPicto Encres() const override;
    void Pictogramme(ui::Drawing& drawing, const EncresPicto& encres) const override {
        PictoFlechePoint(drawing, encres, c_.p.FlechesPoints);
    }

private:
    void Bulle(double x) const;
};
