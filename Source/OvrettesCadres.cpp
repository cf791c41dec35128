#include "Source/OvrettesCadres.h"

// The frame tracers come with the frame shapes; until then a label has none.
ai::Err TraceOvretteClassique(Contexte&) { return ai::kNoErr; }
ai::Err TraceOvretteHorizontale(Contexte&) { return ai::kNoErr; }
ai::Err TraceOvretteVerticale(Contexte&) { return ai::kNoErr; }
