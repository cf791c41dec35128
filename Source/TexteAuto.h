#pragma once
// The automatic text: after each finished label the panel's variable part
// moves on to the next number or letters.

#include "Source/Contexte.h"
#include "host/Messages.h"

// Places the finished label's text again (not while Command is held in the
// release's modifiers), then advances GzoneTexteAuto by IncrementNbr: a
// number by addition, letters along the alphabet with a carry. A number that
// would leave 0 … 2 147 483 647 is refused with an alert and the field kept.
// Returns the text step's result, or 0.
ai::Err AfficheProchainTexteAuto(Contexte& c, const ai::ToolMessage& message);
