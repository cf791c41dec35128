/*
 * Draws two 15-unit sides at 45° from a common corner and an arc of radius 9 between them.
 */
#include "views/BoutonAngleOvr.h"

#include <cmath>
#include <numbers>

EncresPicto BoutonAngleOvr::Encres() const {
    // Only the first ink is replaced; the arc keeps the inherited second one.
    EncresPicto encres = BoutonMotOvr::Encres();
    encres.premier = ui::Color::gray(c_.theme.InterfaceSombre ? 0.9 : 0.1, Opacite());
    return encres;
}

void BoutonAngleOvr::Pictogramme(ui::Drawing& drawing, const EncresPicto& encres) const {
    constexpr ui::Point kSommet{3.5, 4.5};
    constexpr double kRayon = 9;
    const double a = std::numbers::pi / 4;
    TraitPicto(drawing, encres.premier,
               {{kSommet.x + 15 * std::cos(a), kSommet.y + 15 * std::sin(a)},
                kSommet,
                {kSommet.x + 15, kSommet.y}});
    // The arc between the two sides, as one cubic.
    const double k = 4.0 / 3.0 * std::tan(a / 4) * kRayon;
    // With a = 45°, k is about 2.39, the length of both handles. Each handle follows the arc's
    // tangent, vertical at the start and along (sin a, -cos a) at the end.
    const ui::Point debut{kSommet.x + kRayon, kSommet.y};
    const ui::Point fin{kSommet.x + kRayon * std::cos(a), kSommet.y + kRayon * std::sin(a)};
    ui::BezierPath arc;
    arc.moveTo(debut);
    arc.curveTo(fin, {debut.x, debut.y + k}, {fin.x + k * std::sin(a), fin.y - k * std::cos(a)});
    drawing.setStrokeColor(encres.second);
    drawing.stroke(arc);
}
