#pragma once
// The preferences dialog's text fields, one row each in Tab order: what its
// display routines, field actions and keyboard delegate read.

#include "Source/TableChamps.h"

// The dialog edits the provisional copies; the "Par défaut" values are the
// rows' defaults.
const TableChamps& ChampsPreferences();

// The row of a preferences field by its published handle (every handle of
// the table has one).
const ChampTable& LigneDesPreferences(ui::Control* Controles::*champ);
