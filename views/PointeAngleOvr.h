#pragma once
// What the two arrowhead angle views of the colour dialog share: drawn
// anti-aliased in the provisional stroke colour, a tracking area while the
// dialog is key, the pointing hand on entering and the arrow on leaving, the
// keyboard focus given to their angle field, and the drag that moves the
// angle by one degree (down left of x = 20, up elsewhere) within 0 … 90.

#include "views/VuePanneauOvr.h"

class PointeAngleOvr : public VuePanneauOvr {
public:
    PointeAngleOvr(Contexte& c, double Parametres::*angle, ui::Control* Controles::*zone)
        : VuePanneauOvr(c), angle_(angle), zone_(zone) {}

protected:
    // The angle in radians.
    double Radians() const;
    // Sets the stroke colour and anti-aliasing for the drawing.
    void Prepare(ui::Drawing& drawing) const;
    // One drag step, shown in the field and redrawn.
    void Glisse(const ui::MouseEvent& event);
    void MontreIndex() const;
    void FocusZone() const;

private:
    double Parametres::*angle_;
    ui::Control* Controles::*zone_;
};
