#pragma once
// Reading an existing label back from the document, so that a drag on one
// of its leaders rebuilds it with the current parameters.

#include "Source/Contexte.h"
#include "host/HitTestSuite.h"
#include "host/Messages.h"

// From the press's hit (the pressed leader path): the label's handles, its
// leaders' tips, NombrePointesMultiples, NumHampeAMod and
// ModifierToutesHampes. Returns the last host call's code. Reads nothing yet:
// the read-back comes with label modification, and until then returns 0.
ai::Err RecuperationTraces(Contexte& c, ai::HitRef hit, const ai::ToolMessage& message);
