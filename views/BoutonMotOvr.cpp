/*
 * Turns clicks on a word-button into focus on its field and supplies the drawing helpers the
 * pictograms are built from. Drawing hands the subclass's Pictogramme the inks from Encres; a
 * press may first call the subclass's Restaure, then selects the field's text. The helpers all
 * come down to one polyline builder, whose path is stroked or filled.
 */
#include "views/BoutonMotOvr.h"

#include "Source/ChampsPanneau.h"
#include "Source/Utilitaires.h"

#include <cmath>
#include <utility>

void BoutonMotOvr::draw(const ui::Rect&, ui::Drawing& drawing) {
    drawing.setAntialiasing(true);
    Pictogramme(drawing, Encres());
}

void BoutonMotOvr::mouseDown(const ui::MouseEvent& event) {
    if (!Ecoute())
        return;
    // Restoring comes first, so that the text selected below is already the restored default.
    if (event.modifiers & ui::kCommandKey)
        Restaure();
    SelectionneChamp();
}

void BoutonMotOvr::SelectionneChamp() const {
    if (ui::Control* champ = Champ())
        champ->selectText();
}

void BoutonMotOvr::Affiche(double valeur, const char* unite) const {
    if (ui::Control* champ = Champ())
        champ->setStringValue(TexteNombre(valeur, unite, c_.p.VirguleOuPoint));
}

EncresPicto BoutonMotOvr::Encres() const {
    const bool sombre = c_.theme.InterfaceSombre;
    const double a = Opacite();
    return {ui::Color::gray(sombre ? 1 : 0, a), ui::Color::gray(sombre ? 0.6 : 0.4, a)};
}

void BoutonMotOvr::RestaureDefautDuChamp() const {
    RestaureDefaut(c_, ChampsPanneau(), LigneDuPanneau(champ_));
}

namespace {

ui::BezierPath Ligne(std::initializer_list<ui::Point> points) {
    ui::BezierPath chemin;
    bool premier = true;
    for (ui::Point p : points) {
        // The first point opens the path; an empty list returns it empty.
        if (premier)
            chemin.moveTo(p);
        else
            chemin.lineTo(p);
        premier = false;
    }
    return chemin;
}

} // namespace

void TraitPicto(ui::Drawing& drawing, const ui::Color& encre,
                std::initializer_list<ui::Point> points, double epaisseur) {
    ui::BezierPath chemin = Ligne(points);
    chemin.lineWidth = epaisseur;
    drawing.setStrokeColor(encre);
    drawing.stroke(chemin);
}

void PleinPicto(ui::Drawing& drawing, const ui::Color& encre,
                std::initializer_list<ui::Point> points) {
    ui::BezierPath chemin = Ligne(points);
    chemin.close();
    drawing.setFillColor(encre);
    drawing.fill(chemin);
}

void LettreTPicto(ui::Drawing& drawing, const ui::Color& encre, ui::Point haut, double largeur,
                  double hauteur) {
    // With `haut` at (10.5, 13.5), width 7 and height 6, the bar runs from x 7 to 14 and the stem
    // down to y 7.5.
    TraitPicto(drawing, encre, {{haut.x - largeur / 2, haut.y}, {haut.x + largeur / 2, haut.y}});
    TraitPicto(drawing, encre, {haut, {haut.x, haut.y - hauteur}});
}

namespace {

// The unit vector from `a` towards `b`.
ui::Point Direction(ui::Point a, ui::Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double l = std::hypot(dx, dy);
    // Coincident points have length 0 and no direction; the horizontal stands in, which avoids a
    // division by zero.
    return l > 0 ? ui::Point{dx / l, dy / l} : ui::Point{1, 0};
}

} // namespace

void FlecheDoublePicto(ui::Drawing& drawing, const ui::Color& encre, ui::Point a, ui::Point b) {
    constexpr double kBras = 3;
    const ui::Point u = Direction(a, b);
    const ui::Point n{-u.y, u.x};
    TraitPicto(drawing, encre, {a, b});
    // `sens` turns the arms back along the line at either end: from (0, 0) to (10, 0) they end at
    // (3, 3) and (3, -3), then at (7, 3) and (7, -3).
    for (auto [bout, sens] : {std::pair{a, 1.0}, std::pair{b, -1.0}})
        TraitPicto(drawing, encre,
                   {{bout.x + kBras * (sens * u.x + n.x), bout.y + kBras * (sens * u.y + n.y)},
                    bout,
                    {bout.x + kBras * (sens * u.x - n.x), bout.y + kBras * (sens * u.y - n.y)}});
}

void PointePicto(ui::Drawing& drawing, const ui::Color& encre, ui::Point pointe, ui::Point depuis,
                 double longueur) {
    const ui::Point u = Direction(depuis, pointe);
    const ui::Point n{-u.y, u.x};
    const ui::Point base{pointe.x - longueur * u.x, pointe.y - longueur * u.y};
    // The base is as wide as the head is long: a tip at (10, 0) coming from (0, 0) with length 4
    // has base corners (6, 2) and (6, -2).
    const double demi = longueur / 2;
    PleinPicto(drawing, encre,
               {pointe,
                {base.x + demi * n.x, base.y + demi * n.y},
                {base.x - demi * n.x, base.y - demi * n.y}});
}
