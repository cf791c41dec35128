/*
 * Copies the default into the value first, then shows that stored value in the field.
 */
#include "views/ClicZoneDecalage.h"

void ClicZoneDecalage::mouseDown(const ui::MouseEvent& event) {
    if (!(event.modifiers & ui::kCommandKey))
        return;
    c_.p.*valeur_ = c_.p.*defaut_;
    if (ui::Control* champ = c_.c.*champ_)
        champ->setDoubleValue(c_.p.*valeur_);
}
