#pragma once
// The colour dialog's ten fields, one row each in Tab order: the two
// arrowhead angles, then the channels of grey, RGB and CMYK (only the
// kind on show is in the ring). The dialog edits the provisional copies; a
// channel's copy is the edited target's, written to all three targets while
// the lock is on. The arrows step by 1, or with Shift to the next multiple of
// 10, within the field's range (0 … 90, 0 … 255 or 0 … 100); after a step or
// a typed value the slider, the gradients, the colour box, the angle views
// and the captions follow.

#include "Source/TableChamps.h"

const TableChamps& ChampsCouleurs();

// The row of a colour dialog field by its published handle (every handle of
// the fields has one).
const ChampTable& LigneCouleurs(ui::Control* Controles::*champ);
