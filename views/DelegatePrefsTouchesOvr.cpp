/*
 * Runs the preferences fields' commands through CommandeChamp, over the ChampsPreferences table.
 */
#include "views/DelegatePrefsTouchesOvr.h"

#include "Source/ChampsPreferences.h"

bool DelegatePrefsTouchesOvr::doCommand(ui::Control& field, ui::TextCommand command) {
    return CommandeChamp(c_, ChampsPreferences(), field, command);
}
