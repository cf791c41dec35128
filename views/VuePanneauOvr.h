#pragma once
// What the panel's drawn views share: the context they read and change, one
// tracking area over their bounds (entered, exited and moved while the panel
// has the keyboard), the pointing hand while the mouse is over them and the
// arrow when it leaves, and the keyboard focus when pressed.

#include "Source/Contexte.h"
#include "host/ui/View.h"

class VuePanneauOvr : public ui::DrawnView {
public:
    explicit VuePanneauOvr(Contexte& c) : c_(c) {}

    void attached(ui::View& view) override;
    void mouseEntered(const ui::MouseEvent& event) override;
    void mouseExited(const ui::MouseEvent& event) override;
    bool acceptsFirstResponder() const override { return true; }

protected:
    // Whether the mouse is heard now; the views that work only while the
    // label tool is current say so.
    virtual bool Ecoute() const { return true; }
    void MontreMain() const;
    void MontreFleche() const;
    // The opacity of the panel's drawings: whole while the label tool is
    // current, half otherwise.
    double Opacite() const { return 0.5 + 0.5 * (c_.coque.OutilSelectionne ? 1 : 0); }

    Contexte& c_;
    ui::View* vue_ = nullptr; // the toolkit's view, from attached on
};
