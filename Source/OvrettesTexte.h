#pragma once
// The label's text: content and features, measure, and placement.

#include "Source/Contexte.h"

ai::Err TraceTexte(Contexte& c, ai::uint8 withText);
