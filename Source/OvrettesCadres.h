#pragma once
// The label's frame: placement by leader kind, then the shape tracers.

#include "Source/Contexte.h"

ai::Err TraceOvretteClassique(Contexte& c);
ai::Err TraceOvretteHorizontale(Contexte& c);
ai::Err TraceOvretteVerticale(Contexte& c);
