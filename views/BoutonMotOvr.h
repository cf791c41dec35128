#pragma once
// The word-buttons: the small pictograms that stand for the captions of the
// panel's number fields. A click puts the keyboard focus in the field with
// its text selected; a Command-click first restores the value's preference
// default into the current value and the field (without the field's action
// and without a redraw request). The pictograms are drawn in a foreground
// and a secondary ink within a box of 21 × 21 units, at half opacity while
// the label tool is not current.

#include "views/VuePanneauOvr.h"

#include <initializer_list>

// Side of the box the pictograms are drawn in, units.
inline constexpr double kCotePicto = 21;

struct EncresPicto {
    ui::Color premier; // foreground
    ui::Color second;  // secondary
};

class BoutonMotOvr : public VuePanneauOvr {
public:
    // `champ`: the published handle of the field the button serves.
    BoutonMotOvr(Contexte& c, ui::Control* Controles::*champ) : VuePanneauOvr(c), champ_(champ) {}

    void draw(const ui::Rect& dirty, ui::Drawing& drawing) override;
    void mouseDown(const ui::MouseEvent& event) override;

protected:
    ui::Control* Champ() const { return c_.c.*champ_; }
    // Makes the field the first responder with its whole text selected.
    void SelectionneChamp() const;
    // Shows a value in the field, trimmed to two decimals with `unite`.
    void Affiche(double valeur, const char* unite) const;
    // The field's default copy into its current value and the field, in the
    // field's own format.
    void RestaureDefautDuChamp() const;

    // What a Command-click restores; nothing by default.
    virtual void Restaure() {}
    // White (dark interface) or black, and a grey of 0.6 or 0.4.
    virtual EncresPicto Encres() const;
    virtual void Pictogramme(ui::Drawing& drawing, const EncresPicto& encres) const = 0;

private:
    ui::Control* Controles::*champ_;
};

// A word-button whose Command-click restores its field's value from the
// default copy.
class BoutonPointsOvr : public BoutonMotOvr {
public:
    using BoutonMotOvr::BoutonMotOvr;

protected:
    void Restaure() override { RestaureDefautDuChamp(); }
};

// A caption of the preferences dialog: its pictogram in black and a 40 %
// grey, whole whatever the tool; a click, with or without Command, only
// focuses its field.
class BoutonPrefsOvr : public BoutonMotOvr {
public:
    using BoutonMotOvr::BoutonMotOvr;

protected:
    EncresPicto Encres() const override { return {ui::Color::gray(0), ui::Color::gray(0.4)}; }
};

// Pictogram strokes, all with butt caps.
// A polyline through `points`.
void TraitPicto(ui::Drawing& drawing, const ui::Color& encre,
                std::initializer_list<ui::Point> points, double epaisseur = 1);
// A closed polygon, filled.
void PleinPicto(ui::Drawing& drawing, const ui::Color& encre,
                std::initializer_list<ui::Point> points);
// A letter T whose bar, `largeur` wide, is centred on `haut` and whose stem
// goes `hauteur` down from it.
void LettreTPicto(ui::Drawing& drawing, const ui::Color& encre, ui::Point haut, double largeur,
                  double hauteur);
// A line from `a` to `b` with an open head of 3 units at each end.
void FlecheDoublePicto(ui::Drawing& drawing, const ui::Color& encre, ui::Point a, ui::Point b);
// A filled arrowhead `longueur` long, its tip at `pointe`, pointing away from `depuis`.
void PointePicto(ui::Drawing& drawing, const ui::Color& encre, ui::Point pointe, ui::Point depuis,
                 double longueur);
