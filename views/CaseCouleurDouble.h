#pragma once
// What the colour boxes of the panel and of the preferences dialog share:
// the stroke colour around the fill colour (opaque white with a red stepped
// diagonal when frames are not filled), the pointing hand while the mouse is
// over them, and the two zones split at x = 18: the left one opens the
// colour dialog, the right one the thickness field.

#include "views/VuePanneauOvr.h"

class CaseCouleurDouble : public VuePanneauOvr {
public:
    // `zoneEpaisseur`: the published handle of the thickness field.
    CaseCouleurDouble(Contexte& c, ui::Control* Controles::*zoneEpaisseur, bool provisoire)
        : VuePanneauOvr(c), zoneEpaisseur_(zoneEpaisseur), provisoire_(provisoire) {}

    // Without anti-aliasing.
    void draw(const ui::Rect& dirty, ui::Drawing& drawing) override;
    void mouseEntered(const ui::MouseEvent& event) override;
    void mouseMoved(const ui::MouseEvent& event) override;
    // Leaving shows the arrow, whatever the tool.
    void mouseExited(const ui::MouseEvent& event) override;
    void mouseDown(const ui::MouseEvent& event) override;

protected:
    // The opacity of every colour drawn.
    virtual double Alpha() const = 0;
    // The tooltip over the right zone.
    virtual const char* BulleEpaisseur() const = 0;
    // What a press in the right zone does before the field gets the focus.
    virtual void AppuiEpaisseur(const ui::MouseEvent& event) { (void)event; }
    void Bulle(double x) const;

private:
    ui::Control* Controles::*zoneEpaisseur_;
    bool provisoire_;
};

// Left of this x, and on it, the box opens the colour dialog.
inline constexpr double kSeparationCaseCouleur = 18;
inline constexpr const char* kBulleDialogueCouleurs = "Dialogue des couleurs et options.";
