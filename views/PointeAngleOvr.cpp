/*
 * Both angle views run this code: the member pointers angle_ and zone_ select which parameter and
 * which field it works on.
 */
#include "views/PointeAngleOvr.h"

#include "Source/ChampsCouleurs.h"
#include "Source/Couleurs.h"
#include "Source/DialogueCouleurs.h"
#include "host/ui/CursorSuite.h"

#include <algorithm>
#include <numbers>

namespace {

constexpr double kSeparation = 20;

} // namespace

double PointeAngleOvr::Radians() const {
    return c_.p.*angle_ * std::numbers::pi / 180;
}

void PointeAngleOvr::Prepare(ui::Drawing& drawing) const {
    drawing.setAntialiasing(true);
    drawing.setStrokeColor(ApercuCouleur(c_.p, kCibleContour, true));
}

void PointeAngleOvr::Glisse(const ui::MouseEvent& event) {
    MontreIndex();
    double& angle = c_.p.*angle_;
    // One degree for each drag event, whatever the distance moved: 45 becomes 46 at x = 25 and 44
    // at x = 10, while 0 stays 0 at x = 10.
    angle = std::clamp(angle + (event.location.x < kSeparation ? -1 : 1), 0.0, 90.0);
    AfficheChamp(c_, LigneCouleurs(zone_), angle);
    Redessine(vue_);
}

void PointeAngleOvr::MontreIndex() const {
    // Without the suite or the image, the cursor is left unchanged.
    const ui::CursorSuite* t = c_.s.sUICursor;
    if (t && c_.curseurs.CurseurIndexHoriz)
        t->setCursor(*c_.curseurs.CurseurIndexHoriz);
}

void PointeAngleOvr::FocusZone() const {
    if (ui::Control* zone = c_.c.*zone_)
        zone->selectText();
}
