/*
 * Runs the colour dialog's field commands through CommandeChamp, over the ChampsCouleurs table.
 */
#include "views/DelegateCouleursOvr.h"

#include "Source/ChampsCouleurs.h"

bool DelegateCouleursOvr::doCommand(ui::Control& field, ui::TextCommand command) {
    return CommandeChamp(c_, ChampsCouleurs(), field, command);
}
