#pragma once
// What the panel's fields, word-buttons and the preferences dialog share for
// the keyboard: the decimal reader of the stepping keys, and the key-press
// nudge that gets the label in progress redrawn with the values just changed.

#include "Source/Contexte.h"

#include <string>

// The virtual key code of the fn key: pressing it changes nothing in the
// host, but the host answers it with a cursor-tracking message.
inline constexpr int kToucheFn = 63;

// The number in the control's text, with a comma or a point as separator:
// the fraction (from the separator on) plus the integer part (the text
// before it), each read in single precision and added in double precision.
// The sign is not consulted, so "-1,5" reads -0.5. Without a separator, the
// number at the start of the text; 0 when there is none.
double RecupereValeurDecimale(const ui::Control& champ);

// Posts one fn key press, answered once the current action has returned by
// a cursor-tracking message to the current tool, and asks that tracking
// message to redraw the label in progress (DoitRedessiner).
void SimuleAppuiToucheFn(Contexte& c);
