#include "views/BoutonPrefsRayon.h"

#include <cmath>

namespace {

// The frame's corner, the far ends of its two edges, and the radius.
constexpr ui::Point kCoin{3.5, 17.5};
constexpr double kBord = 19, kBas = 2, kRayon = 8;
// How far a Bézier handle reaches for a quarter circle of radius 1.
constexpr double kQuart = 0.5522847498;

} // namespace

void BoutonPrefsRayon::Pictogramme(ui::Drawing& drawing, const EncresPicto& encres) const {
    // A radius that is not a number shows the square corner.
    const int signe = c_.p.RadiusProv > 0 ? 1 : c_.p.RadiusProv < 0 ? -1 : 0;
    const ui::Point haut{kCoin.x + kRayon, kCoin.y}, gauche{kCoin.x, kCoin.y - kRayon};
    const double h = kRayon * kQuart;
    ui::BezierPath coin;
    coin.moveTo({kBord, kCoin.y});
    if (signe == 0) {
        coin.lineTo(kCoin);
    } else if (signe > 0) {
        // Centred inside the frame, the arc bulges towards the corner.
        coin.lineTo(haut);
        coin.curveTo(gauche, {haut.x - h, haut.y}, {gauche.x, gauche.y + h});
    } else {
        // Centred on the corner, the arc bulges into the frame.
        coin.lineTo(haut);
        coin.curveTo(gauche, {haut.x, haut.y - h}, {gauche.x + h, gauche.y});
    }
    coin.lineTo({kCoin.x, kBas});
    drawing.setStrokeColor(encres.premier);
    drawing.stroke(coin);

    // The radius, from the arc's centre to its middle; on the square corner,
    // a short tick into the frame.
    const double d = kRayon / std::sqrt(2.0);
    if (signe > 0) {
        const ui::Point centre{kCoin.x + kRayon, kCoin.y - kRayon};
        TraitPicto(drawing, encres.second, {centre, {centre.x - d, centre.y + d}});
    } else if (signe < 0) {
        TraitPicto(drawing, encres.second, {kCoin, {kCoin.x + d, kCoin.y - d}});
    } else {
        TraitPicto(drawing, encres.second, {kCoin, {kCoin.x + d / 2, kCoin.y - d / 2}});
    }
}
