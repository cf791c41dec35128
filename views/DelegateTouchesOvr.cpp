/*
 * Runs the panel fields' commands through CommandeChamp, over the ChampsPanneau table.
 */
#include "views/DelegateTouchesOvr.h"

#include "Source/ChampsPanneau.h"

bool DelegateTouchesOvr::doCommand(ui::Control& field, ui::TextCommand command) {
    return CommandeChamp(c_, ChampsPanneau(), field, command);
}
