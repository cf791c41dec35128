/*
 * Paints a slider in two independent parts, drawBar for the track and drawKnob for the handle. The
 * knob image is looked up once and then reused through curseur_.
 */
#include "views/GlissiereOvr.h"

#include "Source/Couleurs.h"
#include "host/ui/DrawingSuite.h"

#include <cmath>

namespace {

constexpr const char* kImageCurseur = "GlissiereCurseur.png";
constexpr int kCellules = 46;
constexpr double kLargeurRampe = 130;

} // namespace

void GlissiereOvr::drawBar(const ui::Rect& bar, ui::Drawing& drawing) {
    drawing.setAntialiasing(false);
    drawing.setFillColor(drawing.windowBackgroundColor());
    drawing.fill(ui::BezierPath::rect(bar));
    if (canal_ == kGris) {
        const double w = kLargeurRampe / kCellules;
        for (int i = 0; i < kCellules; ++i) {
            // Cell 0 gives 1, white, and cell 45 gives 0, black.
            drawing.setFillColor(ui::Color::gray(1 - i / double(kCellules - 1)));
            drawing.fill(ui::BezierPath::rect(ui::makeRect(12 + i * w, 2, w, 4)));
        }
    }
    // Stroked after the ramp so that the outline stays on top of it.
    drawing.setStrokeColor(ui::Color::gray(0.4));
    drawing.stroke(ui::BezierPath::rect(ui::makeRect(bar.minX() + 10, 2, bar.size.width - 21, 5)));
}

void GlissiereOvr::drawKnob(const ui::Rect& knob, ui::Drawing& drawing) {
    if (c_.p.ContourFondTexte == kCibleFond && !c_.p.AvecFondProv)
        return;
    // While the lookup gives null, curseur_ stays null and the next draw tries again.
    if (!curseur_ && c_.s.sUIDrawing)
        curseur_ = c_.s.sUIDrawing->imageNamed(kImageCurseur);
    if (!curseur_)
        return;
    const ui::Size taille = curseur_->size();
    // Rounded so that the image is shifted by whole units: a knob 21 wide and an image 16 wide
    // give 2.5, hence 3.
    const double dx = std::round((knob.size.width - taille.width) / 2);
    const double dy = std::round((knob.size.height - taille.height) / 2);
    drawing.drawImage(*curseur_, {{knob.minX() + dx, knob.minY() + dy}, taille},
                      ui::CompositeOp::SourceOver);
}
