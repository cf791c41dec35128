/*
 * Nothing is cached: each draw asks CouleurDegrade for the 46 colours again, from the provisional
 * channels as they stand, and paints them left to right.
 */
#include "views/GlissiereInterieurOvr.h"

#include "Source/DialogueCouleurs.h"

namespace {

constexpr int kCellules = 46;
constexpr double kLargeurRampe = 130;

} // namespace

ui::Color CouleurDegrade(const Parametres& p, int canal, int i) {
    const int cible = CibleEditee(p);
    // Dividing by 45 rather than 46 makes the last cell reach the full channel: cell 0 gives 0,
    // cell 45 gives 1.
    const double t = i / double(kCellules - 1);
    // The channels of the kind, in 0 … 1, this one replaced by the cell's.
    double v[kNbCanaux] = {};
    for (int k = 0; k < kNbCanaux; ++k)
        v[k] = DansLaPlage(k, CanalProv(p, cible, k)) / kMaxCanal[k];
    // Has to follow the loop, which fills this channel too with its provisional value.
    v[canal] = t;
    if (TypeDuCanal(canal) == kTypeRVB)
        return {v[kRouge], v[kVert], v[kBleu], 1};
    const auto f = [](double x) { return static_cast<ai::Real>(x); };
    const RVB16 rvb = CMJNenRVB(f(v[kCyan]), f(v[kMagenta]), f(v[kJaune]), f(v[kNoir]));
    return {rvb.rouge / 65535.0, rvb.vert / 65535.0, rvb.bleu / 65535.0, 1};
}

void GlissiereInterieurOvr::draw(const ui::Rect&, ui::Drawing& drawing) {
    drawing.setAntialiasing(false);
    // About 2.83 units a cell, so the ramp runs from x = 10 to x = 140.
    const double w = kLargeurRampe / kCellules;
    for (int i = 0; i < kCellules; ++i) {
        drawing.setFillColor(CouleurDegrade(c_.p, canal_, i));
        drawing.fill(ui::BezierPath::rect(ui::makeRect(10 + i * w, 2, w, 4)));
    }
}
