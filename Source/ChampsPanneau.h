#pragma once
// The panel's fields, one row each in Tab order: what the display routines,
// the field actions and the keyboard delegate of the panel read.

#include "Source/TableChamps.h"

// The panel edits the current values; its lengths are shown in millimetres.
const TableChamps& ChampsPanneau();

// The row of a panel field by its published handle (every handle below has one).
const ChampTable& LigneDuPanneau(ui::Control* Controles::*champ);
